/*
 * Holds the translations as a compile-time table and serves them by text and language. A
 * static_assert ties the table's rows to the TextId enumeration, so a lookup is plain indexing
 * with no search. On first use the literals are copied into strings that live as long as the
 * program, and Tr hands out references to those. TrFormat takes its pattern from Tr and fills the
 * numbered placeholders in a single pass; the versions without a language index ask Language for
 * the current one and pass it on.
 */
#include "game/text/Texts.h"

#include <array>
#include <vector>

#include "game/text/Language.h"

namespace game {

namespace {

// One text in every language, in the order of kLanguages:
// en, zh, es, fr, de, pt-BR, ru, ja, ko, it.
// "\u00A0" is a space the line never breaks at ("7 × 8" stays on one line).
struct Row {
    // Not used for lookups, which go by position: it is here so that RowsInOrder can check that
    // the position is the right one.
    TextId id;
    // Give every row all kLanguageCount texts. A shorter list still compiles and leaves null
    // pointers at the end, which Table cannot turn into strings. Watch the commas as well:
    // neighbouring literals without one join into a single text, which is how the four lines of
    // HealthAdvice become one entry, and a comma lost between two languages would shift all the
    // later ones by a place.
    std::array<const char*, kLanguageCount> text;
};

using enum TextId;

// The size is left to the compiler, so it is the number of rows really written and a forgotten row
// shows up as a wrong size in RowsInOrder. With a fixed size the gap would be filled with an empty
// row instead.
constexpr Row kRows[] = {
    {WindowTitle,
     {"Vet Clinic", "宠物医院", "Clínica Veterinaria", "Clinique Vétérinaire", "Tierklinik", "Clínica Veterinária",
      "Ветклиника", "どうぶつびょういん", "동물 병원", "Clinica Veterinaria"}},
    {HealthTitle,
     {"Advice for healthy play", "健康游戏忠告", "Consejos para jugar sano", "Conseils pour bien jouer",
      "Tipps für gesundes Spielen", "Dicas para jogar com saúde", "Советы для здоровой игры",
      "健康なゲームのための注意", "건강한 게임을 위한 안내", "Consigli per giocare sani"}},
    {HealthAdvice,
     {"Say no to harmful games and pirated copies.\n"
      "Look after yourself and beware of scams.\n"
      "A little play is good for the mind; too much harms the body.\n"
      "Plan your time well and enjoy a healthy life.",
      "抵制不良游戏，拒绝盗版游戏。\n"
      "注意自我保护，谨防受骗上当。\n"
      "适度游戏益脑，沉迷游戏伤身。\n"
      "合理安排时间，享受健康生活。",
      "Rechaza los juegos dañinos y las copias piratas.\n"
      "Cuídate y no te dejes engañar.\n"
      "Jugar con moderación es bueno; jugar demasiado, no.\n"
      "Organiza bien tu tiempo y disfruta de una vida sana.",
      "Refuse les jeux nuisibles et les copies piratées.\n"
      "Protège-toi et méfie-toi des arnaques.\n"
      "Jouer un peu fait du bien, trop jouer fait du mal.\n"
      "Organise bien ton temps et profite d'une vie saine.",
      "Sag Nein zu schädlichen Spielen und Raubkopien.\n"
      "Pass auf dich auf und fall nicht auf Betrug herein.\n"
      "Maßvoll spielen tut gut, zu viel schadet dem Körper.\n"
      "Teile deine Zeit gut ein und lebe gesund.",
      "Diga não a jogos nocivos e a cópias piratas.\n"
      "Cuide-se e tome cuidado com golpes.\n"
      "Jogar com moderação faz bem; jogar demais faz mal.\n"
      "Organize bem seu tempo e aproveite uma vida saudável.",
      "Откажись от вредных игр и пиратских копий.\n"
      "Береги себя и не поддавайся на обман.\n"
      "Играть в меру полезно, слишком много — вредно.\n"
      "Распределяй время с умом и живи здорово.",
      "有害なゲームや海賊版はやめよう。\n"
      "自分を守り、だまされないように気をつけよう。\n"
      "ほどほどのゲームは頭に良く、やりすぎは体に悪い。\n"
      "時間を上手に使って、健康に過ごそう。",
      "해로운 게임과 불법 복제를 거부하세요.\n"
      "자신을 보호하고 사기에 주의하세요.\n"
      "적당한 게임은 두뇌에 좋고, 지나치면 몸에 해로워요.\n"
      "시간을 잘 나누어 건강한 생활을 즐기세요.",
      "Di' no ai giochi dannosi e alle copie pirata.\n"
      "Proteggiti e fai attenzione alle truffe.\n"
      "Giocare un po' fa bene, troppo fa male al corpo.\n"
      "Organizza bene il tuo tempo e goditi una vita sana."}},
    {GatePrompt,
     {"Grown-ups: what is {0}\u00A0×\u00A0{1}?", "请家长回答：{0}\u00A0×\u00A0{1} 等于多少？",
      "Para adultos: ¿cuánto es {0}\u00A0×\u00A0{1}?", "Pour les adultes : combien font {0}\u00A0×\u00A0{1}\u00A0?",
      "Für Erwachsene: Was ist {0}\u00A0×\u00A0{1}?", "Para adultos: quanto é {0}\u00A0×\u00A0{1}?",
      "Для взрослых: сколько будет {0}\u00A0×\u00A0{1}?", "保護者の方へ：{0}\u00A0×\u00A0{1} はいくつ？",
      "보호자용: {0}\u00A0×\u00A0{1}은 얼마인가요?", "Per gli adulti: quanto fa {0}\u00A0×\u00A0{1}?"}},
    {GateLocked,
     {"Too many wrong answers.\nTry again in {0} s.", "答错次数过多。\n请 {0} 秒后再试。",
      "Demasiadas respuestas incorrectas.\nInténtalo en {0} s.", "Trop de mauvaises réponses.\nRéessayez dans {0} s.",
      "Zu viele falsche Antworten.\nNoch einmal in {0} s.", "Respostas erradas demais.\nTente de novo em {0} s.",
      "Слишком много ошибок.\nПопробуйте через {0} с.", "まちがいが多すぎます。\n{0} 秒後にもう一度どうぞ。",
      "틀린 답이 너무 많아요.\n{0}초 후에 다시 해 보세요.", "Troppe risposte sbagliate.\nRiprova tra {0} s."}},
    {RateQuestion,
     {"Do you like the game?", "你喜欢这个游戏吗？", "¿Te gusta el juego?", "Tu aimes ce jeu ?",
      "Gefällt dir das Spiel?", "Você gosta do jogo?", "Тебе нравится игра?", "このゲーム、すき？", "이 게임이 좋아요?",
      "Ti piace il gioco?"}},
    {TimeLeft,
     {"Time left ", "剩余时间 ", "Quedan ", "Encore ", "Noch ", "Faltam ", "Осталось ", "のこり ", "남은 시간 ",
      "Mancano "}},
    {Collect, {"Collect", "领取", "Recoger", "Prendre", "Abholen", "Pegar", "Забрать", "もらう", "받기", "Prendi"}},
    {AgeRating, {"Age rating", "适龄提示", "Edad", "Âge", "Alter", "Idade", "Возраст", "対象年齢", "연령 등급", "Età"}},
    {AgePlus, {"{0}+", "{0}+", "{0}+", "{0}+", "{0}+", "{0}+", "{0}+", "{0}+", "{0}+", "{0}+"}},
    {CustomerService,
     {"Customer service: {0} (weekdays 9:00-18:00)", "客服邮箱：{0}（工作日 9:00-18:00）",
      "Atención al cliente: {0} (laborables 9:00-18:00)", "Service client : {0} (en semaine 9h-18h)",
      "Kundendienst: {0} (werktags 9:00-18:00)", "Atendimento: {0} (dias úteis 9:00-18:00)",
      "Поддержка: {0} (по будням 9:00-18:00)", "お問い合わせ：{0}（平日 9:00-18:00）",
      "고객 센터: {0} (평일 9:00-18:00)", "Assistenza: {0} (feriali 9:00-18:00)"}},
    {LevelLocked,
     {"This level is still locked", "关卡还未解锁", "Este nivel aún está bloqueado", "Ce niveau est encore verrouillé",
      "Dieses Level ist noch gesperrt", "Esta fase ainda está bloqueada", "Этот уровень ещё закрыт",
      "このステージはまだロック中です", "이 단계는 아직 잠겨 있어요", "Questo livello è ancora bloccato"}},
    {UnlockEarlier,
     {"Unlock the earlier levels first", "请先解锁之前的关卡", "Desbloquea antes los niveles anteriores",
      "Débloque d'abord les niveaux précédents", "Schalte zuerst die Level davor frei",
      "Desbloqueie antes as fases anteriores", "Сначала открой предыдущие уровни", "先に前のステージを解放してね",
      "먼저 이전 단계를 열어 주세요", "Sblocca prima i livelli precedenti"}},
    {ExitQuestion,
     {"Leave the game?", "要离开游戏吗？", "¿Salir del juego?", "Quitter le jeu ?", "Spiel verlassen?", "Sair do jogo?",
      "Выйти из игры?", "ゲームをやめる？", "게임을 그만할까요?", "Uscire dal gioco?"}},
    {ExitStay, {"Stay", "继续玩", "Seguir", "Rester", "Bleiben", "Ficar", "Остаться", "あそぶ", "계속하기", "Resta"}},
    {ExitLeave, {"Leave", "离开", "Salir", "Quitter", "Verlassen", "Sair", "Выйти", "やめる", "나가기", "Esci"}},
    {LanguageTitle, {"Language", "语言", "Idioma", "Langue", "Sprache", "Idioma", "Язык", "言語", "언어", "Lingua"}},
    {SavingPaused,
     {"Progress cannot be saved right now. It is kept and saved as soon as it can be.",
      "现在无法保存进度。进度已保留，一有机会就会保存。",
      "Ahora no se puede guardar el progreso. Se conserva y se guardará en cuanto se pueda.",
      "La progression ne peut pas être enregistrée pour l’instant. Elle est gardée et sera enregistrée dès que "
      "possible.",
      "Der Fortschritt kann gerade nicht gespeichert werden. Er bleibt erhalten und wird gespeichert, sobald es geht.",
      "O progresso não pode ser salvo agora. Ele é mantido e será salvo assim que possível.",
      "Сейчас прогресс нельзя сохранить. Он не потерян и будет сохранён, как только это станет возможно.",
      "いまは しんこうを ほぞんできません。きろくは のこしてあり、できしだい ほぞんします。",
      "지금은 진행 상황을 저장할 수 없어요. 기록은 남아 있고 저장할 수 있게 되면 바로 저장해요.",
      "Ora non è possibile salvare i progressi. Vengono conservati e salvati appena possibile."}},
    {PageUnsupported,
     {"This browser cannot play the game.\nPlease open it in a newer browser.",
      "此浏览器无法运行游戏。\n请使用较新的浏览器打开。",
      "Este navegador no puede abrir el juego.\nÁbrelo en un navegador más reciente.",
      "Ce navigateur ne peut pas lancer le jeu.\nOuvre-le dans un navigateur plus récent.",
      "Dieser Browser kann das Spiel nicht starten.\nBitte öffne es in einem neueren Browser.",
      "Este navegador não consegue abrir o jogo.\nAbra-o em um navegador mais recente.",
      "Этот браузер не может запустить игру.\nОткрой её в более новом браузере.",
      "この ブラウザでは ゲームが あそべません。\nあたらしい ブラウザで ひらいてください。",
      "이 브라우저에서는 게임을 할 수 없어요.\n더 새로운 브라우저에서 열어 주세요.",
      "Questo browser non può avviare il gioco.\nAprilo in un browser più recente."}},
    {PageOtherTab,
     {"The game is already open in another tab.\nPlease play it there.",
      "游戏已在另一个标签页中打开。\n请在那里继续玩。",
      "El juego ya está abierto en otra pestaña.\nJuega allí, por favor.",
      "Le jeu est déjà ouvert dans un autre onglet.\nContinue à jouer là-bas.",
      "Das Spiel ist schon in einem anderen Tab geöffnet.\nBitte spiel dort weiter.",
      "O jogo já está aberto em outra aba.\nJogue por lá, por favor.", "Игра уже открыта в другой вкладке.\nИграй там.",
      "ゲームは もう ほかの タブで ひらいています。\nそちらで あそんでください。",
      "게임이 이미 다른 탭에서 열려 있어요.\n그 탭에서 놀아 주세요.",
      "Il gioco è già aperto in un'altra scheda.\nContinua a giocare lì."}},
    {PageSavesLost,
     {"Progress cannot be kept in this browser.", "此浏览器无法保存游戏进度。",
      "Este navegador no puede guardar el progreso.", "Ce navigateur ne peut pas garder la progression.",
      "Dieser Browser kann den Spielstand nicht behalten.", "Este navegador não consegue guardar o progresso.",
      "Этот браузер не может сохранить прогресс.", "この ブラウザでは しんこうを ほぞんできません。",
      "이 브라우저에서는 진행 상황을 저장할 수 없어요.", "Questo browser non può conservare i progressi."}},
};

// Checks that the row at position i belongs to the TextId with value i, which is what lets Tr use
// the id as an index. If the rows of GatePrompt (3) and GateLocked (4) were swapped, position 3
// would hold id 4 and the result would be false.
constexpr bool RowsInOrder() {
    // Count stands last in the enumeration, so its value is the number of texts before it. This
    // catches a row missing at the very end, which the loop alone would not notice.
    if (std::size(kRows) != size_t(TextId::Count)) return false;
    for (size_t i = 0; i < std::size(kRows); ++i)
        if (size_t(kRows[i].id) != i) return false;
    // The right number of rows, each at its own position, also rules out duplicates.
    return true;
}
// Runs while compiling, so a table that does not match the enumeration never gets into a build.
static_assert(RowsInOrder(), "every TextId needs its row in kRows, in the order of the enumeration");

// The table as strings, made once (the accessors hand out references).
const std::vector<std::array<std::string, kLanguageCount>>& Table() {
    // A local static is built on the first call, and later calls return the same object. Nothing
    // changes it afterwards, so references to its strings stay valid until the program shuts down.
    static const auto table = [] {
        std::vector<std::array<std::string, kLanguageCount>> t(std::size(kRows));
        // The outer index is the text and the inner one the language, the same order in which Tr
        // reads them.
        for (size_t i = 0; i < std::size(kRows); ++i)
            for (size_t l = 0; l < kLanguageCount; ++l) t[i][l] = kRows[i].text[l];
        return t;
    }();
    return table;
}

}  // namespace

// The reference stays with the language that was current at the call. After a language change it
// still reads the old text, so callers that keep a text on screen have to ask again, as
// LocalizedText does.
const std::string& Tr(TextId id) { return Tr(id, Language::CurrentIndex()); }

// Never fails: a value out of range falls back to the first row or the first column, each on its
// own. Tr(TextId::Count, 3) gives the window title in French, and language 12 gives the wanted
// text in English.
const std::string& Tr(TextId id, size_t languageIndex) {
    // Count itself is not a text and falls back too. A negative value cast to size_t becomes huge,
    // so this one comparison covers both ends.
    const size_t row = size_t(id) < size_t(TextId::Count) ? size_t(id) : 0;
    return Table()[row][languageIndex < kLanguageCount ? languageIndex : 0];
}

// The language is read once here, so pattern and fallback both go by the same index.
std::string TrFormat(TextId id, std::initializer_list<std::string_view> args) {
    return TrFormat(id, Language::CurrentIndex(), args);
}

// Builds a new string and leaves the table's pattern as it was. With GatePrompt in English and the
// arguments "7" and "8", the {0} and {1} around the × give way to 7 and 8 while the unbreakable
// spaces between them stay. The arguments are views that are read only during the call, so they
// need not outlive it.
std::string TrFormat(TextId id, size_t languageIndex, std::initializer_list<std::string_view> args) {
    const std::string& pattern = Tr(id, languageIndex);
    std::string out;
    // Room for short arguments without growing; longer ones still fit, as the string grows when it
    // has to.
    out.reserve(pattern.size() + 16);
    // Goes byte by byte. In UTF-8 every byte of a character outside ASCII is 0x80 or higher, so
    // none can be mistaken for a brace or a digit, and such characters are copied whole. The
    // bounds test comes before the look ahead, so an unfinished "{0" at the end is plain text, and
    // so is "{10}", whose third character is no closing brace.
    for (size_t i = 0; i < pattern.size(); ++i) {
        // "{n}" with a single digit n names an argument; anything else is copied as it is.
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' && pattern[i + 1] >= '0' &&
            pattern[i + 1] <= '9') {
            // The digit's distance from '0' is the argument's position: '1' gives 1, the second
            // argument.
            const size_t n = size_t(pattern[i + 1] - '0');
            // A placeholder without an argument vanishes from the result: "{0} s" with no
            // arguments becomes " s". The argument goes straight to the output and is not scanned,
            // so a "{1}" inside it stays as written.
            if (n < args.size()) out += *(args.begin() + n);
            // Two steps here and one from the loop pass the three characters of the placeholder.
            i += 2;
            continue;
        }
        out += pattern[i];
    }
    return out;
}

}  // namespace game
