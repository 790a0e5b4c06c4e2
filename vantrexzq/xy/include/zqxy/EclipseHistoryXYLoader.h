#pragma once
// The history of a loaded Eclipse summary as an XY data set of its own: a
// vector whose name ends in "H" (WOPRH beside WOPR) holds the observed
// values of the vector without the H. The loader reads no file: it takes the
// summary's data store and fills a new store with the history vectors, each
// under the name of its simulated twin, so that simulated and observed
// curves compare as two data sets with the same variable names. The summary
// reader's maker returns this loader when the factory hands it a history
// source. Main thread.

#include <zqxy/zqxy_export.h>

#include <zqxy/XYLoaderInterface.h>

#include <string>
#include <vector>

namespace vantrexzq {

class Collection;
class XYEntity;

class ZQXY_EXPORT EclipseHistoryXYLoader : public XYLoaderInterface {
public:
    // A history vector: the name it takes and the source variable it reads.
    struct HistoryVariable {
        std::string name;
        int source = 0;
    };

    // The summary's store (not owned; it must outlive the loader).
    explicit EclipseHistoryXYLoader(Field* source);
    ~EclipseHistoryXYLoader() override;

    // One collection of history vectors per source collection that has
    // history pairs; the path only names the summary in the error. Throws
    // FileIOError "No history data found in the file <path>." when none has.
    void load(const XYLoadOptions& options, Field* store) override;

    // Two variable names equal once one trailing "H" is dropped.
    static bool hasHistoryPairs(const Collection& collection);
    // The axis variables (time, and the date when flagged), then each
    // variable whose name ends in "H" and whose twin without it exists,
    // named as the twin.
    static std::vector<HistoryVariable> historyVariables(const Collection& collection);
    // Kind, entity count, an initial row count of 10, the variables with
    // their units (those of the source variables read) and axis flags.
    static void setUpCollection(Collection& destination, const Collection& source,
                                const std::vector<HistoryVariable>& variables, int entityCount);
    // Name, keys and use of the entity, and its rows reduced to the history
    // variables (0 where a row is shorter).
    static void copyEntity(XYEntity& source, XYEntity& destination, const std::vector<HistoryVariable>& variables);

private:
    Field* m_source;
};

} // namespace vantrexzq
