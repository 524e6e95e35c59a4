#pragma once

// Registers with the language manager the step that sends
// QEvent::LanguageChange synchronously to every top-level widget, so that a
// language switch makes every window call its retranslateUi.
void installLanguageChangeBroadcast();

// Sends QEvent::LanguageChange synchronously to every top-level widget.
void sendLanguageChangeToWindows();
