// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
//
// The reports of a refused text or paste: modal dialogs in the learner's
// language, said by screen readers.

// The reports: modal dialogs, one at a time; while one is open the page is
// inert. `then` gets the answer when it closes (Escape answers Continue).
function createReports() {
  let afterReport = null;
  const errorReport = document.getElementById('errorReport');
  const pasteReport = document.getElementById('pasteReport');
  for (const dialog of [errorReport, pasteReport]) {
    dialog.addEventListener('close', () => {
      const then = afterReport;
      afterReport = null;
      if (then) then(dialog.returnValue);
    });
  }
  document.getElementById('continueButton').textContent = withoutMnemonic(t('continue'));
  document.getElementById('quitButton').textContent = withoutMnemonic(t('quit'));
  document.getElementById('okButton').textContent = t('ok');
  // A report of the core: {title, details, box}.
  function show(dialog, prefix, report, then) {
    const title = t(report.title);
    const sentence = written(report.details);
    document.getElementById(prefix + 'Text').textContent = title;
    document.getElementById(prefix + 'Details').textContent = sentence;
    const spoken = document.getElementById(prefix + 'Spoken');
    spoken.textContent = '';
    dialog.setAttribute('aria-label', title);
    afterReport = then;
    dialog.returnValue = '';
    dialog.showModal();
    // Screen readers read a page's dialog by its focused button alone: the
    // report is said through the dialog's own live region, once it is
    // open, in one piece, without the marks that isolate the quote for
    // the eye.
    setTimeout(() => {
      if (dialog.open) spoken.textContent = `${title} ${sentence.replace(/[\u2066-\u2069]/g, '')}`;
    }, 150);
  }
  return {
    // Open as long as a dialog shows, not until its close event has run:
    // a command right after the dialog closed is taken, not dropped.
    open: () => errorReport.open || pasteReport.open,
    error: (report, then) => show(errorReport, 'error', report, then),
    paste: (report, then) => show(pasteReport, 'paste', report, then),
  };
}

const failure = (what) => ({
  title: 'commandFailed',
  details: { text: 'none', arguments: [{ verbatim: what }] },
  box: -1,
});
