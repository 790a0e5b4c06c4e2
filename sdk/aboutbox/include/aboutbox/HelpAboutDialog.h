#pragma once
// The product's about dialog: name and version, platform, notices and a
// runtime report, with a button that copies a plain-text summary of all of
// it to the clipboard. Filled once at construction.

#include <aboutbox/aboutbox_export.h>

#include <QDialog>

#include <boost/shared_ptr.hpp>

#include <memory>

class ProductVersionInterface;
class RuntimeEnvironmentInterface;

namespace vantrex {

class ABOUTBOX_EXPORT HelpAboutDialog : public QDialog {
    Q_OBJECT
public:
    HelpAboutDialog(QWidget& parent,
                    const boost::shared_ptr<ProductVersionInterface>& productVersion,
                    const boost::shared_ptr<RuntimeEnvironmentInterface>& runtimeEnvironment);
    ~HelpAboutDialog() override;

private Q_SLOTS:
    void copyInfo() const;

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace vantrex
