#pragma once
// The user's custom XY plot definitions: up to twelve, each an X variable and
// up to ten Y variables with the Y axis (1..5) each is drawn on. They are
// kept in a custom plot file of their own (".zqcx", XML; older ".zqc" files
// are read and converted) and embedded as the "CustomOptions" section in
// projects. Definition numbers are 1-based. Main thread.

#include <zqplot/zqplot_export.h>

#include <zqxy/LayoutServices.h>

#include <zqcore/Services.h>

#include <array>
#include <string>
#include <vector>

namespace vantrexzq {

class ApplicationOptions;
class FileAbstract;
class XMLFile;

class ZQPLOT_EXPORT CustomOptions {
public:
    static constexpr int kDefinitionCount = 12;
    static constexpr int kYSlotCount = 10;
    // Where the definitions come from.
    enum Source { FromFile = 0, FactoryDefaults = 1, FromProject = 2 };

    // The program's definitions, made on first use.
    static CustomOptions& getInstance();

    // No definition in use, twelve empty ones, factory defaults.
    CustomOptions();
    virtual ~CustomOptions();
    CustomOptions(const CustomOptions&) = delete;
    CustomOptions& operator=(const CustomOptions&) = delete;

    // The start-up definitions: the default file of the application options
    // when it loads, else the factory defaults.
    void resetToDefaults();
    // 0 success, 1 the file cannot be opened (or the converted file not
    // written), 2 a format error, 5 an unknown kind of file (nothing changed).
    int load(const std::string& path);
    // 0 success, 1 the file cannot be written (nothing changed).
    int save(const std::string& path);
    // The "CustomOptions" element.
    void writeXML(FileAbstract& file) const;
    // After the opening tag; false after a tag mismatch.
    bool readXML(XMLFile& file);

    CustomPlotDefinition& definition(int n);
    const CustomPlotDefinition& definition(int n) const;
    const CustomPlotDefinition& currentDefinition() const { return definition(current); }
    int getCurrent() const { return current; }
    void setCurrent(int n) { current = n; }
    int getCount() const { return count; }
    // current is kept at or below the count.
    void setCount(int n);
    // Slot 0 of definition n := the long name of the variable number of the
    // plot style options' variable table.
    void setXVariable(int n, int variableNumber);
    std::string currentXName() const;
    // The Y slots on the axis are emptied, then the free slots take the long
    // names of the numbers with that axis; more than ten numbers are
    // reported.
    void setYVariables(int n, int axis, const std::vector<int>& variableNumbers);
    int countOnAxis(int axis) const;
    int countYVariables() const;
    // Slot 0 the X variable, 1..10 the Y variables of the current
    // definition; the axis is 0 for an empty slot.
    std::string variable(int slot, int& axis) const;

    // "From project file", the file name part of the file, or "Factory
    // defaults".
    std::string sourceDescription() const;
    bool isFromFile() const { return source == FromFile; }
    int getSource() const { return source; }
    // Null when no file is kept.
    const std::string* getFileName() const { return fileName.empty() ? nullptr : &fileName; }
    bool isModified() const { return modified; }
    void setUseAsDefault(bool use) { useAsDefault = use; }
    bool getUseAsDefault() const { return useAsDefault; }
    // The file's folder and name (and the default's whole path) into the
    // application options.
    void rememberFile(ApplicationOptions& options) const;

private:
    int loadXml(const std::string& path);
    int loadOlderFile(const std::string& path);
    bool readKeywordText(FileAbstract& file);
    int readBinary(const std::string& path);
    void clearDefinitions();
    static void setSlot(CustomPlotDefinition& definition, int slot, const std::string& name, int axis);

    int count = 0;
    int current = 0;
    std::array<CustomPlotDefinition, kDefinitionCount> definitions;
    std::string fileName;
    int source = FactoryDefaults;
    bool modified = false;
    bool useAsDefault = false;
};

// The definitions as the core's start-up and shutdown ask them: file names
// into the application options and the altered definitions saved.
class ZQPLOT_EXPORT CustomOptionsService : public CustomOptionsInterface {
public:
    explicit CustomOptionsService(CustomOptions& options) : m_options(options) {}
    void storeFileNames(ApplicationOptions& options) override { m_options.rememberFile(options); }
    // Modified and not from a project.
    bool defaultsAltered() const override;
    // Saved to their file, when they have one.
    void saveDefaults() override;

private:
    CustomOptions& m_options;
};

} // namespace vantrexzq
