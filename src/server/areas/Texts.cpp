/*
 * Finds a language's place in kLanguages and defines the server's texts, whose translations stand
 * in that same order. KnownLanguage and Text::In share one lookup, so an unknown code leads both
 * to the first language. The compiler checks the number of translations and that none is empty,
 * but not their order: two swapped lines would show players the wrong language.
 */
#include "server/areas/Texts.h"

#include <algorithm>

namespace server::texts {
namespace {

// Only the case is evened out. The whole code has to match, and anything else, an empty code
// included, gives 0, so the result is always a valid index.
std::size_t IndexOf(const QString& code) {
    const auto found = std::find(kLanguages.begin(), kLanguages.end(), code.toLower());
    return found == kLanguages.end() ? 0 : found - kLanguages.begin();
}

} // namespace

// Returns the table's own spelling, not the caller's: "EN" becomes "en".
QString KnownLanguage(const QString& code) {
    return kLanguages[IndexOf(code)];
}

// QString reads a const char* as UTF-8, so the accented texts below depend on this source being
// kept and compiled as UTF-8.
QString Text::In(const QString& language) const {
    return translations[IndexOf(language)];
}

// The constructor is consteval, so these texts are ready before any code runs, even for the
// initializers of other globals. Equal translations are still written out, since each language
// needs its entry.
const Text kOk{"OK", "OK", "OK", "OK", "Aceptar", "OK"};

const Text kUpdateTitle{
    "New version", "Nuova versione", "Nouvelle version", "Neue Version", "Nueva versión", "Nova versão",
};

const Text kUpdateAdvised{
    "A new version of Rendello is ready.",
    "È pronta una nuova versione di Rendello.",
    "Une nouvelle version de Rendello est disponible.",
    "Eine neue Version von Rendello ist da.",
    "Hay una nueva versión de Rendello.",
    "Há uma nova versão do Rendello.",
};

// The order runs along each row and then down: English, Italian, French, German, Spanish,
// Portuguese. The translations address the player informally.
const Text kUpdateRequired{
    "Please update Rendello to keep playing.",      "Aggiorna Rendello per continuare a giocare.",
    "Mets Rendello à jour pour continuer à jouer.", "Bitte aktualisiere Rendello, um weiterzuspielen.",
    "Actualiza Rendello para seguir jugando.",      "Atualiza o Rendello para continuares a jogar.",
};

// Worded as the player's own message to a friend, hence "with me" and "my score".
const Text kInvitation{
    "Come and play Rendello with me! Can you beat my score?",
    "Vieni a giocare a Rendello con me! Riesci a battere il mio punteggio?",
    "Viens jouer à Rendello avec moi ! Sauras-tu battre mon score ?",
    "Spiel mit mir Rendello! Schlägst du meine Punktzahl?",
    "¡Ven a jugar a Rendello conmigo! ¿Podrás superar mi puntuación?",
    "Vem jogar Rendello comigo! Consegues bater a minha pontuação?",
};

const Text kWelcomeTitle{
    "Welcome to Rendello",
    "Benvenuti su Rendello",
    "Bienvenue dans Rendello",
    "Willkommen bei Rendello",
    "Te damos la bienvenida a Rendello",
    "Boas-vindas ao Rendello",
};

// Each translation is two literals that the compiler joins, so the comma stands only after the
// second. The space that ends the first half keeps the words apart. A stray or missing comma
// changes the number of translations and stops the build.
const Text kWelcomeBody{
    "Your table is ready. Win games to fill your piggy bank, try a new challenge every day, and take on your friends "
    "with the very same deal. Have fun!",
    "Il tuo tavolo è pronto. Vinci le partite per riempire il salvadanaio, prova ogni giorno una nuova sfida e "
    "affronta gli amici con le stesse carte. Buon divertimento!",
    "Ta table est prête. Gagne des parties pour remplir ta tirelire, relève un nouveau défi chaque jour et affronte "
    "tes amis sur la même donne. Amuse-toi bien !",
    "Dein Tisch ist bereit. Gewinne Spiele, um dein Sparschwein zu füllen, stell dich jeden Tag einer neuen "
    "Herausforderung und tritt mit denselben Karten gegen deine Freunde an. Viel Spaß!",
    "Tu mesa está lista. Gana partidas para llenar tu hucha, prueba un nuevo reto cada día y enfréntate a tus amigos "
    "con las mismas cartas. ¡Que te diviertas!",
    "A tua mesa está pronta. Ganha jogos para encher o mealheiro, experimenta um novo desafio todos os dias e "
    "enfrenta os teus amigos com as mesmas cartas. Diverte-te!",
};

const Text kRatingQuestion{
    "Are you enjoying Rendello?", "Ti piace Rendello?",  "Rendello te plaît ?",
    "Gefällt dir Rendello?",      "¿Te gusta Rendello?", "Estás a gostar do Rendello?",
};

// Each translation needs exactly one "|", which the compiler does not check. The first part also
// asks for a rating in the store, the second only gives thanks.
const Text kRatingThanks{
    "Thank you! Would you rate us in the store too?|Thank you for your rating!",
    "Grazie! Ti va di valutarci anche nello store?|Grazie per la tua valutazione!",
    "Merci ! Veux-tu aussi nous noter dans la boutique ?|Merci pour ta note !",
    "Danke! Bewertest du uns auch im Store?|Danke für deine Bewertung!",
    "¡Gracias! ¿Nos valoras también en la tienda?|¡Gracias por tu valoración!",
    "Obrigado! Queres avaliar-nos também na loja?|Obrigado pela tua avaliação!",
};

const Text kWinnerTitle{
    "Congratulations!", "Congratulazioni!", "Félicitations !", "Glückwunsch!", "¡Enhorabuena!", "Parabéns!",
};

// The "%" is a separator here, so the wording itself cannot contain a percent sign. The
// congratulation comes before it and the new week after it.
const Text kWinnerBody{
    "You won last week's leaderboard!%A new week has begun. Can you stay on top?",
    "Hai vinto la classifica della scorsa settimana!%È iniziata una nuova settimana. Resterai in vetta?",
    "Tu as remporté le classement de la semaine dernière !%Une nouvelle semaine commence. Resteras-tu en tête ?",
    "Du hast die Rangliste der letzten Woche gewonnen!%Eine neue Woche hat begonnen. Bleibst du an der Spitze?",
    "¡Has ganado la clasificación de la semana pasada!%Empieza una nueva semana. ¿Seguirás en lo más alto?",
    "Venceste a classificação da semana passada!%Começou uma nova semana. Consegues manter-te no topo?",
};

const Text kChampionsTitle{
    "Champions of the week", "I campioni della settimana", "Les champions de la semaine",
    "Die Sieger der Woche",  "Campeones de la semana",     "Campeões da semana",
};

// Speaks of the winners as others and asks the reader to be next, whereas kWinnerBody speaks to a
// winner.
const Text kChampionsBody{
    "They topped the leaderboards. Will you be next?",
    "Hanno dominato le classifiche. La prossima volta toccherà a te?",
    "Ils ont dominé les classements. À ton tour ?",
    "Sie standen ganz oben in den Ranglisten. Bist du als Nächstes dran?",
    "Han liderado las clasificaciones. ¿Te toca a ti ahora?",
    "Lideraram as classificações. Serás tu a seguir?",
};

} // namespace server::texts
