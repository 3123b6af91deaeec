// The main window's inputs: the controls the form names, built from its captions; the
// form's state copied into them after every action; the user's actions passed on. Every
// list, enabled state, hint, bound, message and corrected text comes from the form.
import { $ } from './dom.js';
import { showMessage } from './dialogs.js';

export const fields = ['unitWeight', 'span', 'slabThickness', 'workLoad', 'otherLoad'];

// Options of one choice, placed at the desktop's positions within their group.
function optionGroup(app, groupId, name, caption, options, boxes, choose, hintOf) {
  const group = $(groupId);
  group.querySelector('.caption').textContent = caption;
  options.forEach((option, i) => {
    const [left, top, width] = boxes[i];
    const label = document.createElement('label');
    label.className = 'option';
    label.style.cssText = `left:${left}px;top:${top}px;width:${width}px`;
    label.dataset.hint = hintOf(i);
    const input = document.createElement('input');
    input.type = 'radio';
    input.name = name;
    input.value = String(option.code);
    input.addEventListener('change', () => { choose(option.code); app.show(); });
    label.append(input, option.caption);
    group.append(label);
  });
}

function buildChoices(app) {
  const { form, captions } = app;
  optionGroup(app, 'shoring', 'shoring', captions.shoringGroup, captions.shoringOptions,
              [[12, 22, 72], [96, 22, 88], [190, 22, 88]], (code) => form.chooseShoring(code),
              (i) => ['shoringNone', 'shoringOneRow', 'shoringTwoRows'][i]);
  optionGroup(app, 'alpha-class', 'alphaClass', captions.alphaClassGroup,
              captions.alphaClassOptions, [[12, 22, 70], [96, 22, 96], [200, 22, 104], [312, 22, 100]],
              (code) => form.chooseAlphaClass(code), (i) => (i === 0 ? 'steelBeam' : 'rcBeam'));

  // The concrete kinds: buttons of one choice, as the desktop's.
  const kindGroup = $('concrete-kind');
  kindGroup.querySelector('.caption').textContent = captions.concreteKindGroup;
  captions.concreteKinds.forEach((kind, i) => {
    const label = document.createElement('label');
    label.className = 'kind';
    label.style.left = `${8 + 80 * i}px`;
    label.dataset.hint = 'concreteKind';
    const input = document.createElement('input');
    input.type = 'radio';
    input.name = 'concreteKind';
    input.value = String(kind.code);
    input.addEventListener('change', () => { form.chooseConcreteKind(kind.code); app.show(); });
    label.append(input, kind.caption);
    kindGroup.append(label);
  });

  $('work-load-caption').textContent = captions.workLoadGroup;
  $('work-standard-caption').textContent = captions.standardWorkLoadOption;
  $('work-other-caption').textContent = captions.otherWorkLoadOption;
  $('other-load-caption').textContent = captions.otherLoadGroup;
  $('slab-caption').textContent = captions.slabThicknessGroup;
  $('coating-label').textContent = captions.coatingLabel;
  $('unit-weight-label').textContent = captions.unitWeightLabel;
  for (const unit of document.querySelectorAll('.load-unit')) unit.textContent = captions.loadUnit;
  for (const unit of document.querySelectorAll('.length-unit')) unit.textContent = captions.lengthUnit;
}

// The arrows beside a field: not reached by Tab; Up and Down in the field step alike. Each
// arrow is named for screen readers after its field's caption: 「スパン 増」.
function buildArrows(app) {
  for (const arrows of document.querySelectorAll('.arrows')) {
    const field = arrows.dataset.field;
    if (!app.captions.fieldBounds[field]) continue;
    const name = ($(field).labels?.[0]?.textContent || $(field).getAttribute('aria-label')).trim();
    for (const [mark, direction] of [['▲', 1], ['▼', -1]]) {
      const button = document.createElement('button');
      button.type = 'button';
      button.tabIndex = -1;
      button.textContent = mark;
      button.setAttribute('aria-label', `${name} ${direction > 0 ? '増' : '減'}`);
      button.addEventListener('mousedown', (e) => e.preventDefault()); // the field keeps the focus
      button.addEventListener('click', () => { app.form.stepArrows(field, direction); app.show(); });
      arrows.append(button);
    }
    $(field).addEventListener('keydown', (e) => {
      if (e.altKey || e.ctrlKey || e.metaKey || e.shiftKey) return;
      const direction = { ArrowUp: 1, ArrowDown: -1 }[e.key];
      if (!direction) return;
      e.preventDefault();
      app.form.stepArrows(field, direction);
      app.show();
    });
  }
}

// The hint line follows the mouse; short hints are tool tips. The line is not announced on
// every move of the mouse (it is no live region).
function buildHints(app) {
  const hints = app.hints;
  for (const control of document.querySelectorAll('[data-hint]')) {
    const hint = hints[control.dataset.hint];
    if (hint?.tip) control.title = hint.tip;
  }
  $('hint-line').textContent = app.captions.legalLine;
  $('main-window').addEventListener('mouseover', (e) => {
    const control = e.target.closest('[data-hint]');
    const hint = control && hints[control.dataset.hint];
    if (hint) $('hint-line').textContent = hint.line;
  });
}

function fill(select, items, position) {
  const same = select.options.length === items.length &&
    items.every((item, i) => select.options[i].text === item);
  if (!same) select.replaceChildren(...items.map((item, i) => new Option(item, String(i))));
  select.selectedIndex = position;
}

export function check(name, value) {
  for (const input of document.getElementsByName(name)) input.checked = input.value === String(value);
}

// The form's state into the controls; the parts of the page that follow the state (the
// sheet) are told. Returns the state.
function show(app) {
  const state = JSON.parse(app.form.state());
  $('family-flat').checked = !state.ridgeFamily;
  $('family-ridge').checked = state.ridgeFamily;
  fill($('model'), state.modelItems, state.modelPosition);
  fill($('thickness'), state.thicknessItems, state.thicknessPosition);
  fill($('coating'), state.coatingItems, state.coatingPosition);
  check('shoring', state.shoringCode);
  check('alphaClass', state.alphaClass);
  check('concreteKind', state.concreteKind);
  $('work-standard').checked = !state.otherWorkLoad;
  $('work-other').checked = state.otherWorkLoad;
  for (const field of fields) {
    const text = field === 'workLoad' ? state.texts[field].trimEnd() : state.texts[field];
    if ($(field).value !== text) $(field).value = text;
  }
  $('workLoad').disabled = !state.workLoadEnabled;
  $('unitWeight').readOnly = !state.unitWeightEditable;
  app.hints.unitWeight = { line: state.unitWeightHint, tip: state.unitWeightHint };
  $('unitWeight').title = state.unitWeightHint;
  app.hints.span = { ...app.hints.span, line: state.spanHint };
  $('allowable-stress').hidden = !state.allowableStressShown;
  for (const follow of app.stateFollowers) follow(state);
  return state;
}

// A field the form gives the focus to, its text selected so that typing replaces it.
export function focusField(name) {
  const field = $(name);
  field.focus();
  field.select();
}

// A reaction of the form: its message first (answered), then the focus.
async function react(app, json) {
  const reaction = typeof json === 'string' ? JSON.parse(json) : json;
  app.show();
  if (reaction.message) await showMessage(reaction.message);
  if (reaction.focus) focusField(reaction.focus);
}

// What the user types, composes with the input method or pastes into a number field
// arrives as the desktop's field receives it with the input method off: full-width digits
// as digits, characters the field does not take left out (the form's rule).
function bindField(app, field) {
  const input = $(field);
  const { PageForm } = app.program;
  const take = () => {
    const typed = PageForm.typedText(field, input.value);
    if (typed !== input.value) {
      const end = input.value.length - (input.selectionEnd ?? input.value.length);
      input.value = typed.slice(0, input.maxLength > 0 ? input.maxLength : undefined);
      const caret = Math.max(input.value.length - end, 0);
      input.setSelectionRange(caret, caret);
    }
    app.form.setText(field, input.value);
    app.show();
  };
  input.addEventListener('beforeinput', (e) => {
    if (e.isComposing || !e.data || !e.inputType.startsWith('insert')) return;
    if (e.inputType === 'insertCompositionText') return;
    // A key the field does not take is not typed in.
    if (PageForm.typedText(field, e.data) === '') e.preventDefault();
  });
  input.addEventListener('input', (e) => { if (!e.isComposing) take(); });
  input.addEventListener('compositionend', take);
  input.addEventListener('change', () => react(app, app.form.leaveField(field)));
}

export function installForm(app) {
  const { form } = app;
  app.hints = { ...app.captions.hints,
                title: { line: app.captions.titleHint, tip: app.captions.titleHint } };
  app.stateFollowers = [];
  app.show = () => show(app);
  app.react = (json) => react(app, json);
  buildChoices(app);
  buildArrows(app);
  buildHints(app);
  $('family-flat').addEventListener('change', () => app.react(form.chooseFamily(false)));
  $('family-ridge').addEventListener('change', () => app.react(form.chooseFamily(true)));
  $('model').addEventListener('change', (e) => app.react(form.chooseModel(e.target.selectedIndex)));
  $('thickness').addEventListener('change',
                                  (e) => app.react(form.chooseThickness(e.target.selectedIndex)));
  $('coating').addEventListener('change', (e) => app.react(form.chooseCoating(e.target.selectedIndex)));
  $('work-standard').addEventListener('change', () => app.react(form.chooseOtherWorkLoad(false)));
  $('work-other').addEventListener('change', () => app.react(form.chooseOtherWorkLoad(true)));
  for (const field of fields) bindField(app, field);
}
