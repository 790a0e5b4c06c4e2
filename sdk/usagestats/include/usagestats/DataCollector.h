#pragma once
// The process-wide entry point of usage statistics: asks the user once for
// consent, keeps the answer and an anonymous client id in the settings store,
// owns the hit sender, and while consent is on forwards explicit events and
// the mandatory and optional messages of the message log as hits.
//
// Settings read besides the consent and the client id: "COLLECT_USAGE_DATA_HOST"
// and "COLLECT_USAGE_DATA_PORT" name the collection endpoint (the public
// endpoint on port 80 when missing).

#include <usagestats/usagestats_export.h>

#include <boost/shared_ptr.hpp>

#include <memory>
#include <string>

class ProductVersionInterface;
class RuntimeEnvironmentInterface;
class QWidget;

class USAGESTATS_EXPORT DataCollector {
public:
    static DataCollector& getInstance();
    ~DataCollector();

    DataCollector(const DataCollector&) = delete;
    DataCollector& operator=(const DataCollector&) = delete;

    // Creates the client id when there is none and makes the sender;
    // nothing is sent yet.
    void initialize(const boost::shared_ptr<ProductVersionInterface>& productVersion,
                    const boost::shared_ptr<const RuntimeEnvironmentInterface>& runtimeEnvironment,
                    const std::string& trackingId, bool useSocket, bool collectByDefault, bool askUser);

    bool isActivated() const;
    bool isCollecting() const;
    void enableCollecting(bool on);

    // Asks for consent when none is stored (or takes collectByDefault when
    // the user is not to be asked), then starts recording if it is on.
    void promptIfNotSet(QWidget& parent);

    // Sends the graphics driver lines of the device report, once per process.
    void recordStartupInfo() const;
    void recordEvent(const std::string& category, const std::string& action, const std::string& label);

    // Destroys the sender; no session end hit is posted.
    void stop();

private:
    DataCollector();

    class Impl;
    std::unique_ptr<Impl> m_impl;
};
