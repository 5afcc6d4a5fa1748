#pragma once

#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace tumblekast {

// The language the game speaks: the first of the desktop's languages
// (`QLocale::system().uiLanguages()`) that is English or one the game has
// been translated into. English, and a desktop with none of those, gets the
// texts as the game is written. Qt's own texts (OK, the context menus)
// follow in the same language where the system has Qt's catalogue for it,
// and so do the pictures with words on them. The translators are installed,
// and QLocale() is of the game's language, while this lives.
class GameLanguage {
public:
    explicit GameLanguage(const QStringList& uiLanguages);
    ~GameLanguage();
    GameLanguage(const GameLanguage&) = delete;
    GameLanguage& operator=(const GameLanguage&) = delete;

    // "sv", "de", …; empty while the game speaks English.
    QString name() const { return m_name; }

private:
    QTranslator m_game;
    QTranslator m_qt;
    QString m_name;
    QLocale m_localeBefore;
};

}
