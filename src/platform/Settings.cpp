// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Settings.h"

#include "platform/IniText.h"
#include "platform/RegularFile.h"
#include "platform/Translation.h"
#include "platform/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

#include <variant>

namespace {

// Far more than any settings the program keeps.
constexpr qsizetype MostSettingsBytes = 1 << 20;

void ToStandardError(const QString& message)
{
    QTextStream(stderr) << message << '\n';
}

// A function-local static, made on first use and kept for the whole run; it starts out writing to
// standard error.
SettingsFaultShower& Shower()
{
    static SettingsFaultShower shower = ToStandardError;
    return shower;
}

// The file refused as no settings file, once told, is never read or written again in this run.
QString& Refused()
{
    // It holds a single name, so refusing another file takes the place of the first.
    static QString name;
    return name;
}

bool IsRefused(const QString& name)
{
    return !Refused().isEmpty() && Refused() == name;
}

void Refuse(const QString& name, const QString& reason)
{
    Refused() = name;
    // A refusal always goes to standard error, whatever shower ShowSettingsFaultsBy has set.
    ToStandardError(Tavik::tr("Tavik: innstillingene i %1 blir ikke brukt: %2 Tavik starter med standardvalgene.")
                        .arg(QDir::toNativeSeparators(name), reason));
}

QVariantMap ReadSettings(const QString& name)
{
    // A missing file is no fault: an empty map comes back without a message.
    if (IsRefused(name) || KindAt(name) == NameKind::Missing)
        return {};
    // One byte more than the limit is asked for, so a file of exactly MostSettingsBytes is read
    // whole, while any longer one comes back with MostSettingsBytes + 1 bytes and is refused
    // below.
    std::variant<QByteArray, QString> read = ReadRegularFile(name, MostSettingsBytes + 1);
    if (const QString* reason = std::get_if<QString>(&read)) {
        Refuse(name, *reason);
        return {};
    }
    const QByteArray& text = std::get<QByteArray>(read);
    if (text.size() > MostSettingsBytes) {
        Refuse(name, Tavik::tr("Filen er for stor til å være en innstillingsfil."));
        return {};
    }
    return ReadIniText(text);
}

}  // namespace

QString SettingsFileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/'
           + QCoreApplication::organizationName() + u'/' + QCoreApplication::applicationName()
           + QStringLiteral(".conf");
}

QVariantMap KeptSettings()
{
    return ReadSettings(SettingsFileName());
}

QVariant Setting(const QString& key)
{
    return KeptSettings().value(key);
}

void KeepSettings(const QVariantMap& values)
{
    const QString name = SettingsFileName();
    // The file is read first, so that keys not among the values keep what they had; the merged map
    // is then written as a whole.
    QVariantMap settings = ReadSettings(name);
    // The read above may have just refused the file, or it may have been refused earlier in the
    // run; either way it is not written over.
    if (IsRefused(name))
        return;
    for (auto value = values.begin(); value != values.end(); ++value) {
        if (value->isNull())
            settings.remove(value.key());
        else
            settings.insert(value.key(), *value);
    }
    // The folder is made first, as it need not exist yet; a failure here is not checked and comes
    // out as the write's fault.
    QDir().mkpath(QFileInfo(name).absolutePath());
    const QString reason = WriteWholeFile(name, IniText(settings));
    if (!reason.isEmpty())
        Shower()(Tavik::tr("Innstillingene kunne ikke lagres i %1.\n%2").arg(QDir::toNativeSeparators(name), reason));
}

void ShowSettingsFaultsBy(SettingsFaultShower shower)
{
    // An empty function puts standard error back, so Shower() never holds an empty function to
    // call.
    Shower() = shower ? std::move(shower) : ToStandardError;
}
