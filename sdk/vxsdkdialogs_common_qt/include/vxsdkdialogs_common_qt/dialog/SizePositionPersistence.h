#pragma once
// Remembers a dialog's size and position for the rest of the run, per
// dialog class (the most-derived type): the next dialog of the class takes
// the size, and the position when it has the same parent widget. Nothing is
// written to disk.

#include <vxsdkdialogs_common_qt/vxsdkdialogs_common_qt_export.h>

#include <vxsdkcommon/SerializerInterface.h>

class QDialog;

class VXSDKDIALOGS_COMMON_QT_EXPORT SizePositionPersistence : public virtual vantrex::common::SerializerInterface {
public:
    // The dialog must outlive this object.
    explicit SizePositionPersistence(QDialog& dialog);
    ~SizePositionPersistence() override;

    void save() const override;
    void restore() const override;

private:
    QDialog& m_dialog;
};
