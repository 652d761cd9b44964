#include "quitter/data/currency_translations.h"

#include <QHash>
#include <array>

namespace {

constexpr int kLanguages = 27;
using Row = std::array<const char*, kLanguages>;

// Columns: en ar ca cs da de el es fr he hu id it ja ko nl pl pt_BR pt_PT ro ru tr zh zh_HK
// zh_TW uk hi. Rows name a currency unit; several currencies share one.
enum Unit {
  Dirham, Dollar, Real, Rupee, Franc, Yen, Yuan, Won, SwedishKrona, Koruna, Krone, Zloty, Euro,
  Leu, Pound, Ruble, Peso, Lira, Rand, Forint, Rupiah, Hryvnia, Baht, Riyal, Ringgit, Shekel,
  UnitCount
};

const std::array<Row, UnitCount> kUnits = {{
    {"Dirhams", "دراهم", "Dírhams", "Dirhamy", "Dirham", "Dirham", "Ντιρχάμ", "Dírhams", "Dirhams",
     "דירהם", "Dirham", "Dirham", "Dirham", "ディルハム", "디르함", "Dirham", "Dirhamy", "Dirhams",
     "Dirhams", "Dirhami", "Дирхамы", "Dirhem", "迪拉姆", "迪拉姆", "迪拉姆", "Дирхами", "दिरहम"},
    {"Dollars", "دولارات", "Dòlars", "Dolary", "Dollars", "Dollar", "Δολάρια", "Dólares", "Dollars",
     "דולרים", "Dollár", "Dolar", "Dollari", "ドル", "달러", "Dollar", "Dolary", "Dólares",
     "Dólares", "Dolari", "Доллары", "Dolar", "元", "元", "元", "Долари", "डॉलर"},
    {"Reais", "ريالات", "Reals", "Reály", "Real", "Real", "Ρεάλ", "Reales", "Réals", "ריאל",
     "Real", "Real", "Real", "レアル", "헤알", "Real", "Reale", "Reais", "Reais", "Reali", "Реалы",
     "Real", "雷亚尔", "雷亞爾", "雷亞爾", "Реали", "रियाल"},
    {"Rupees", "روبيات", "Rupies", "Rupie", "Rupees", "Rupien", "Ρουπίες", "Rupias", "Roupies",
     "רופי", "Rúpia", "Rupee", "Rupie", "ルピー", "루피", "Roepie", "Rupie", "Rúpias", "Rupias",
     "Rupii", "Рупии", "Rupi", "卢比", "盧比", "盧比", "Рупії", "रुपये"},
    {"Francs", "فرنكات", "Francs", "Franky", "Franc", "Franken", "Φράγκα", "Francos", "Francs",
     "פרנקים", "Frank", "Franc", "Franchi", "フラン", "프랑", "Frank", "Franki", "Francos",
     "Francos", "Franci", "Франки", "Frank", "法郎", "法郎", "法郎", "Франки", "फ़्रैंक"},
    {"Yen", "ين", "Iens", "Jeny", "Yen", "Yen", "Γιεν", "Yenes", "Yens", "ין", "Jen", "Yen", "Yen",
     "円", "엔", "Yen", "Jeny", "Ienes", "Ienes", "Yeni", "Иены", "Yen", "日元", "日圓", "日圓",
     "Єни", "येन"},
    {"Yuan", "يوان", "Iuans", "Jüany", "Yuan", "Yuan", "Γιουάν", "Yuanes", "Yuans", "יואן", "Jüan",
     "Yuan", "Yuan", "元", "위안", "Yuan", "Juany", "Iuanes", "Iuanes", "Yuani", "Юани", "Yuan",
     "元", "人民幣", "人民幣", "Юані", "युआन"},
    {"Won", "وون", "Wons", "Wony", "Won", "Won", "Γουόν", "Wones", "Wons", "וון", "Von", "Won",
     "Won", "ウォン", "원", "Won", "Wony", "Wones", "Wones", "Woni", "Воны", "Won", "韩元", "韓圓",
     "韓元", "Вони", "वॉन"},
    {"Kronor", "كرونات", "Corones", "Koruny", "Kroner", "Kronen", "Κορόνες", "Coronas",
     "Couronnes", "כתרים", "Korona", "Krona", "Corone", "クローナ", "크로나", "Kronen", "Korony",
     "Coroas", "Coroas", "Coroane", "Кроны", "Kron", "克朗", "克朗", "克朗", "Крони", "क्रोना"},
    {"Korunas", "كورونات", "Corones", "Koruny", "Koruna", "Kronen", "Κορόνες", "Coronas",
     "Couronnes", "קורונות", "Korona", "Koruna", "Corone", "コルナ", "코루나", "Kronen", "Korony",
     "Coroas", "Coroas", "Coroane", "Кроны", "Kron", "克朗", "克朗", "克朗", "Крони", "कोरुना"},
    {"Kroner", "كرونات", "Corones", "Koruny", "Kroner", "Kronen", "Κορόνες", "Coronas",
     "Couronnes", "כתרים", "Korona", "Krone", "Corone", "クローネ", "크로네", "Kronen", "Korony",
     "Coroas", "Coroas", "Coroane", "Кроны", "Kron", "克朗", "克朗", "克朗", "Крони", "क्रोन"},
    {"Zlotys", "زلوتي", "Zlotys", "Zloté", "Zloty", "Złoty", "Ζλότι", "Eslotis", "Zlotys",
     "זלוטי", "Zloty", "Zloty", "Zloty", "ズウォティ", "즐로티", "Zloty", "Złote", "Zlótis",
     "Zlótis", "Zloți", "Злотые", "Zloti", "兹罗提", "茲羅提", "茲羅提", "Злоті", "ज़्लॉटी"},
    {"Euros", "يورو", "Euros", "Eura", "Euro", "Euro", "Ευρώ", "Euros", "Euros", "אירו", "Euró",
     "Euro", "Euro", "ユーロ", "유로", "Euro", "Euro", "Euros", "Euros", "Euro", "Евро", "Euro",
     "欧元", "歐元", "歐元", "Євро", "यूरो"},
    {"Leus", "ليو", "Leus", "Lei", "Lei", "Lei", "Λέι", "Leus", "Lei", "ליי", "Lej", "Leu", "Lei",
     "レイ", "레우", "Lei", "Leje", "Leus", "Leus", "Lei", "Леи", "Ley", "列伊", "列伊", "列伊",
     "Леї", "ल्यू"},
    {"Pounds", "جنيهات", "Lliures", "Libry", "Pund", "Pfund", "Λίρες", "Libras", "Livres",
     "לירות", "Font", "Pound", "Sterline", "ポンド", "파운드", "Pond", "Funty", "Libras", "Libras",
     "Lire", "Фунты", "Sterlin", "英镑", "英鎊", "英鎊", "Фунти", "पाउंड"},
    {"Rubles", "روبلات", "Rubles", "Rubly", "Rubler", "Rubel", "Ρούβλια", "Rublos", "Roubles",
     "רובלים", "Rubel", "Rubel", "Rubli", "ルーブル", "루블", "Roebel", "Ruble", "Rublos",
     "Rublos", "Ruble", "Рубли", "Ruble", "卢布", "盧布", "盧布", "Рублі", "रूबल"},
    {"Pesos", "بيزو", "Pesos", "Pesa", "Pesos", "Pesos", "Πέσος", "Pesos", "Pesos", "פסו", "Peso",
     "Peso", "Pesos", "ペソ", "페소", "Peso", "Pesos", "Pesos", "Pesos", "Pesos", "Песо", "Peso",
     "比索", "披索", "披索", "Песо", "पेसो"},
    {"Liras", "ليرات", "Lires", "Liry", "Lira", "Lira", "Λίρες", "Liras", "Livres", "לירות",
     "Líra", "Lira", "Lire", "リラ", "리라", "Lira", "Liry", "Liras", "Liras", "Lire", "Лиры",
     "Lira", "里拉", "里拉", "里拉", "Ліри", "लीरा"},
    {"Rand", "راند", "Rands", "Randy", "Rand", "Rand", "Ραντ", "Rands", "Rands", "ראנד", "Rand",
     "Rand", "Rand", "ランド", "랜드", "Rand", "Randy", "Rands", "Rands", "Ranzi", "Рэнды", "Rand",
     "兰特", "蘭特", "蘭特", "Ранди", "रैंड"},
    {"Forints", "فورنتات", "Fòrints", "Forinty", "Forint", "Forint", "Φιορίνια", "Forintos",
     "Forints", "פורינט", "Forint", "Forint", "Fiorini", "フォリント", "포린트", "Forint",
     "Forinty", "Florins", "Florins", "Forinți", "Форинты", "Forint", "福林", "福林", "福林",
     "Форинти", "फ़ोरिंट"},
    {"Rupiahs", "روبية", "Rupies", "Rupie", "Rupiah", "Rupiah", "Ρουπίες", "Rupias", "Roupies",
     "רופיה", "Rúpia", "Rupiah", "Rupie", "ルピア", "루피아", "Roepia", "Rupie", "Rupias",
     "Rupias", "Rupii", "Рупии", "Rupi", "印尼盾", "印尼盾", "印尼盾", "Рупії", "रुपिया"},
    {"Hryvnias", "هريفنيا", "Hrívnies", "Hřivny", "Hryvnia", "Hrywnja", "Γρίβνες", "Grivnas",
     "Hryvnias", "הריבניה", "Hrivnya", "Hryvnia", "Grivnie", "フリヴニャ", "흐리우냐", "Grivna",
     "Hrywny", "Grívnias", "Grívnias", "Grivne", "Гривны", "Grivna", "格里夫纳", "格里夫納",
     "格里夫納", "Гривні", "ह्रिव्निया"},
    {"Baht", "بات", "Bahts", "Bahty", "Baht", "Baht", "Μπατ", "Bahts", "Bahts", "באט", "Baht",
     "Baht", "Baht", "バーツ", "바트", "Baht", "Bahty", "Bahts", "Bahts", "Bahți", "Баты", "Baht",
     "泰铢", "泰銖", "泰銖", "Бати", "बाहत"},
    {"Riyals", "ريالات", "Riyals", "Rijály", "Riyal", "Riyal", "Ριάλ", "Riales", "Riyals", "ריאל",
     "Riál", "Riyal", "Riyal", "リヤル", "리얄", "Rial", "Riale", "Riais", "Riais", "Riali",
     "Риалы", "Riyal", "里亚尔", "里亞爾", "里亞爾", "Ріяли", "रियाल"},
    {"Ringgits", "رينغيت", "Ringgits", "Ringgity", "Ringgit", "Ringgit", "Ρινγκίτ", "Ringgits",
     "Ringgits", "רינגיט", "Ringgit", "Ringgit", "Ringgit", "リンギット", "링깃", "Ringgit",
     "Ringgity", "Ringgits", "Ringgits", "Ringgiți", "Ринггиты", "Ringgit", "林吉特", "令吉",
     "令吉", "Ринггіти", "रिंगिट"},
    {"Shekels", "شيكلات", "Xéquels", "Šekely", "Shekel", "Schekel", "Σέκελ", "Séqueles", "Shekels",
     "שקלים", "Sékel", "Shekel", "Shekel", "シェケル", "셰켈", "Sjekel", "Szekle", "Shekels",
     "Shekels", "Shekeli", "Шекели", "Şekel", "谢克尔", "謝克爾", "謝克爾", "Шекелі", "शेकेल"},
}};

const QHash<QString, Unit>& unitOfCode() {
  static const QHash<QString, Unit> table = {
      {"AED", Dirham}, {"AUD", Dollar},  {"BRL", Real},    {"CAD", Dollar},
      {"CHF", Franc},  {"CLP", Peso},    {"CNY", Yuan},    {"CZK", Koruna},
      {"DKK", Krone},  {"EUR", Euro},    {"GBP", Pound},   {"HKD", Dollar},
      {"HUF", Forint}, {"IDR", Rupiah},  {"ILS", Shekel},  {"INR", Rupee},
      {"JPY", Yen},    {"KRW", Won},     {"MXN", Peso},    {"MYR", Ringgit},
      {"NOK", Krone},  {"NZD", Dollar},  {"PHP", Peso},    {"PLN", Zloty},
      {"RON", Leu},    {"RUB", Ruble},   {"SAR", Riyal},   {"SEK", SwedishKrona},
      {"SGD", Dollar}, {"THB", Baht},    {"TRY", Lira},    {"TWD", Dollar},
      {"UAH", Hryvnia}, {"USD", Dollar}, {"ZAR", Rand},
  };
  return table;
}

}  // namespace

const QStringList& CurrencyTranslations::languageKeys() {
  static const QStringList keys = {"en", "ar", "ca",    "cs",    "da", "de", "el",
                                   "es", "fr", "he",    "hu",    "id", "it", "ja",
                                   "ko", "nl", "pl",    "pt_BR", "pt_PT", "ro", "ru",
                                   "tr", "zh", "zh_HK", "zh_TW", "uk", "hi"};
  return keys;
}

QStringList CurrencyTranslations::codes() { return unitOfCode().keys(); }

QString CurrencyTranslations::getCurrencyPluralShort(const QString& code,
                                                     const QString& languageKey) {
  const auto unit = unitOfCode().constFind(code.toUpper());
  if (unit == unitOfCode().constEnd()) return code;
  const qsizetype column = languageKeys().indexOf(languageKey);
  if (column < 0) return code;
  return QString::fromUtf8(kUnits[*unit][static_cast<size_t>(column)]);
}
