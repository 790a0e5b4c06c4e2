// Online resources for the welcome page.
window.resourcesScriptRan = true;
document.title = "<b>replaced</b>";
