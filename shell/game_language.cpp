#include "game_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace tumblekast {

namespace {

// Where the build puts the game's compiled catalogues, inside the program.
constexpr auto CatalogueFolder = ":/translations";

bool speaksEnglish(const QLocale& locale)
{
    return locale.language() == QLocale::English || locale.language() == QLocale::C;
}

// Portugal's players read the Brazilian catalogue well, and the game has no
// other Portuguese one; Qt's own texts follow it the same way.
QLocale catalogueLocale(const QLocale& locale)
{
    if (locale.language() == QLocale::Portuguese)
        return QLocale(QLocale::Portuguese, QLocale::Brazil);
    return locale;
}

}

GameLanguage::GameLanguage(const QStringList& uiLanguages)
{
    // The pictures with words on them are Qt's resources of the language
    // of QLocale(), so that must be the game's language and never the
    // desktop's other one. Nothing of the game writes numbers through it.
    QLocale::setDefault(QLocale(QLocale::English));
    for (const QString& language : uiLanguages) {
        const QLocale locale = catalogueLocale(QLocale(language));
        if (speaksEnglish(locale))
            return;
        // "nb_NO" finds tumblekast_nb_NO.qm or else tumblekast_nb.qm.
        if (m_game.load(QStringLiteral("tumblekast_") + locale.name(), QLatin1String(CatalogueFolder))) {
            m_name = m_game.language();
            QLocale::setDefault(locale);
            QCoreApplication::installTranslator(&m_game);
            if (m_qt.load(QStringLiteral("qtbase_") + locale.name(), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                QCoreApplication::installTranslator(&m_qt);
            return;
        }
    }
}

GameLanguage::~GameLanguage()
{
    QCoreApplication::removeTranslator(&m_qt);
    QCoreApplication::removeTranslator(&m_game);
    QLocale::setDefault(m_localeBefore);
}

}
