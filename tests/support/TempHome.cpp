/*
 * Points HOME and XDG_CONFIG_HOME into a temporary folder for the object's lifetime and restores
 * them afterwards; the settings helpers read and write one file under its config subfolder.
 */
#include "tests/support/TempHome.h"

#include <QDir>
#include <QFile>

TempHome::TempHome()
    : m_oldHome(qgetenv("HOME"))
    , m_oldConfig(qgetenv("XDG_CONFIG_HOME"))
{
    // Made before XDG_CONFIG_HOME names it, so writeSettings can open a file there at once.
    QDir(m_dir.path()).mkpath("config");
    qputenv("HOME", m_dir.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", preferencesFolder().toUtf8());
}

TempHome::~TempHome()
{
    qputenv("HOME", m_oldHome);
    // An unset variable reads back as empty, so an empty old value is removed rather than set.
    if (m_oldConfig.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
}

QString TempHome::preferencesFolder() const
{
    return m_dir.path() + "/config";
}

QString TempHome::settingsPath() const
{
    return preferencesFolder() + "/orvane.txt";
}

void TempHome::writeSettings(const QByteArray& content) const
{
    QFile file(settingsPath());
    // A settings file that cannot be written ends the test process.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(settingsPath()));
    file.write(content);
}

QByteArray TempHome::readSettings() const
{
    QFile file(settingsPath());
    // A missing file reads as an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
