#pragma once
// Opens pages of the product help with the desktop's handler. A link is a
// help page file name, optionally with "#anchor" ("macro_record.html"),
// looked up in the help folder, or a full URL ("https://..."). A page that
// is missing, or that the desktop cannot open, is reported to the user
// ("The help page ... could not be found." / "could not be opened."):
// by default in a warning box (on standard error without a GUI), or
// through the reporter the program sets.

#include <helplaunch/helplaunch_export.h>

#include <functional>
#include <string>

namespace vantrex {

class HELPLAUNCH_EXPORT HelpLauncher {
public:
    using Reporter = std::function<void(const std::string& message)>;

    // The launcher of the process, made on first use.
    static HelpLauncher& getInstance();

    // Opens the page named by the link; true when the desktop took it.
    virtual bool launchHelp(const std::string& link);
    virtual ~HelpLauncher();

    // The folder of the help pages; by default the folder "help" next to
    // the program, or the folder named by ZQ_HELP_DIR when it is set.
    void setHelpFolder(const std::string& folder);
    const std::string& helpFolder() const { return m_folder; }

    // Where failures go; an empty reporter restores the default.
    void setReporter(Reporter reporter);

    // The local file of a page link ("" for a URL).
    std::string pageFile(const std::string& link) const;

protected:
    HelpLauncher();

private:
    void report(const std::string& message) const;

    std::string m_folder;
    Reporter m_reporter;
};

} // namespace vantrex
