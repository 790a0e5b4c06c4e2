// Developer tools for the welcome page.
window.debuggerScriptRan = true;
