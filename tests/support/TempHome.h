#pragma once

#include <QString>
#include <QTemporaryDir>

// A preferences folder of the test's own: HOME and XDG_CONFIG_HOME point into a temporary folder for the
// fixture's lifetime, so no test reads or writes a real settings file.
class TempHome
{
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    QString preferencesFolder() const;
    QString settingsPath() const;
    void writeSettings(const QByteArray& content) const;
    QByteArray readSettings() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome;
    QByteArray m_oldConfig;
};
