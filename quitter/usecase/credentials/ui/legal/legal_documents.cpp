/*
 * Keeps the wording of the two legal documents in constant tables and turns a table into a list of
 * LegalBlock when it is asked for. blocksOf() does the conversion and puts the documents' host
 * into the texts. The same host() is what LegalDocumentScreen compares tapped links with, so the
 * documents' links to each other open inside the app. Nothing is cached: each request builds a new
 * list, which the caller may change freely, as the screen does when it takes the title out.
 */
#include "quitter/usecase/credentials/ui/legal/legal_documents.h"

#include "quitter/share/regional_domain_mapper.h"

namespace {

using Type = LegalBlockType;

// One block in a form that can be a compile-time constant, which is why the texts are plain C
// strings and not QString. Rows are filled by position and may stop early: a title row gives just
// type and text and takes the defaults for the rest. A new field therefore belongs at the end,
// with a default.
struct LegalTableRow {
  Type type;
  const char* text;
  // Null means that the block has no marker. List item rows set it, and the tests require that no
  // other type does.
  const char* marker = nullptr;
  // Nesting depth of a list item, where 0 is the outermost. The rows below all stay at 0.
  int level = 0;
};

// "@host@" stands for the documents' host, which is a build setting.
constexpr LegalTableRow kTermsOfServiceRows[] = {
    {Type::title, "Terms of Service"},
    {Type::paragraph,
     "These terms govern your use of this app and of the account you may create in it. By "
     "creating an account you accept them. Please read them together with our [Privacy "
     "Policy](https://@host@/privacypolicy), which explains what we do with your data."},
    {Type::heading, "1. What the app does"},
    {Type::paragraph,
     "The app helps you stop smoking: it counts the time since your last cigarette, the money "
     "you have saved and the cigarettes you have not smoked, shows how your health recovers and "
     "lets you share your progress with other people who are quitting."},
    {Type::paragraph,
     "The app is a source of motivation and information. It is not a medical device and does "
     "not replace the advice of a doctor, a pharmacist or a stop-smoking service. If you have "
     "health concerns, talk to a health professional."},
    {Type::heading, "2. Your account"},
    {Type::listItem, "You must be at least 16 years old to create an account.", "•", 0},
    {Type::listItem,
     "Give a working e-mail address and keep your password to yourself. You are responsible for "
     "what is done with your account.",
     "•", 0},
    {Type::listItem,
     "You may sign up with the account of a sign-in provider; the provider's own terms then "
     "apply to that sign-in as well.",
     "•", 0},
    {Type::listItem,
     "You can delete your account at any time from the app's settings. Deleting it removes your "
     "profile and your messages from our servers.",
     "•", 0},
    {Type::heading, "3. Using the community"},
    {Type::paragraph, "The community works because people treat each other well. You agree not to:"},
    {Type::listItem, "insult, threaten or harass other users;", "a.", 0},
    {Type::listItem, "post content that is illegal, hateful, sexual or violent;", "b.", 0},
    {Type::listItem, "advertise, sell or promote products, including tobacco or vaping products;",
     "c.", 0},
    {Type::listItem,
     "pretend to be someone else, or collect other users' data.", "d.", 0},
    {Type::paragraph,
     "We may remove content and suspend or close accounts that break these rules. Report "
     "anything that worries you from the message itself."},
    {Type::heading, "4. Your content"},
    {Type::paragraph,
     "What you post stays yours. You allow us to store it, show it to the people you share it "
     "with and keep the copies our service needs to work, for as long as it stays on the "
     "service."},
    {Type::heading, "5. Paid features"},
    {Type::paragraph,
     "Some features may be offered for a fee through your device's app store. The store handles "
     "the payment, renewals and refunds under its own terms."},
    {Type::heading, "6. Availability and liability"},
    {Type::paragraph,
     "We work to keep the app available and correct, but we provide it as it is. Figures such "
     "as money saved or health improvements are estimates based on what you enter and on "
     "general research; they are not a diagnosis."},
    {Type::paragraph,
     "As far as the law allows, we are not liable for indirect damage arising from the use of "
     "the app. Nothing in these terms limits rights that the law of your country gives you as a "
     "consumer."},
    {Type::heading, "7. Changes"},
    {Type::paragraph,
     "We may change these terms when the app or the law changes. We will tell you in the app "
     "before important changes apply. The current version is always at "
     "[@host@/eula](https://@host@/eula)."},
    {Type::heading, "8. Contact"},
    {Type::paragraph,
     "Questions about these terms are welcome through our [web "
     "site](https://@host@)."},
};

// Neighbouring string literals are joined with nothing between them, so the space at the end of a
// piece is what separates the words across the break. Section numbers and markers such as "1." to
// "4." are part of the data and are not computed, so adding or removing an item means renumbering
// those after it. The title stays the first row, because the tests read it with first().
constexpr LegalTableRow kPrivacyPolicyRows[] = {
    {Type::title, "Privacy Policy"},
    {Type::paragraph,
     "This policy explains which personal data the app and its service handle, why, and what "
     "you can do about it. The [Terms of Service](https://@host@/eula) describe the rules of "
     "the service itself."},
    {Type::heading, "1. Data you give us"},
    {Type::listItem,
     "Account data: your e-mail address, your nickname, your password (stored only as a secure "
     "hash) and, if you use a sign-in provider, the identifier it gives us.",
     "•", 0},
    {Type::listItem,
     "Quit data: the date you stopped, how much you smoked and what a pack cost, so that the "
     "app can show your progress on every device you sign in on.",
     "•", 0},
    {Type::listItem,
     "Community data: your profile picture, your messages and the people you follow or "
     "support.",
     "•", 0},
    {Type::heading, "2. Data collected automatically"},
    {Type::listItem,
     "Device data: the device's model, system version, language and an identifier of the "
     "installation, used to keep you signed in and to fix faults.",
     "•", 0},
    {Type::listItem,
     "Usage data: which screens you open and which features you use, without the content of "
     "your messages, to understand what helps people quit.",
     "•", 0},
    {Type::listItem, "Crash reports, which never contain your password.", "•", 0},
    {Type::heading, "3. Why we use your data"},
    {Type::listItem, "to run your account and show your progress;", "1.", 0},
    {Type::listItem, "to run the community and keep it safe;", "2.", 0},
    {Type::listItem,
     "to send the reminders and notifications you turned on, which you can turn off at any "
     "time;",
     "3.", 0},
    {Type::listItem, "to fix faults and improve the app.", "4.", 0},
    {Type::paragraph,
     "We do not sell your personal data. Health-related data such as your smoking habits is "
     "used only to give you the service."},
    {Type::heading, "4. Who else handles your data"},
    {Type::paragraph,
     "Service providers that host our servers, deliver notifications, analyse crashes or show "
     "ads on our behalf handle some data under contract with us and only for those purposes. "
     "Where ads are shown, you choose in the app whether they may be personalised."},
    {Type::heading, "5. How long we keep it"},
    {Type::paragraph,
     "We keep your data while your account exists. When you delete your account, your profile, "
     "messages and quit data are removed from our servers within 30 days, except what the law "
     "requires us to keep."},
    {Type::heading, "6. Your rights"},
    {Type::paragraph, "Depending on where you live, you have the right to:"},
    {Type::listItem, "see the data we hold about you and receive a copy of it;", "•", 0},
    {Type::listItem, "correct it, or have it deleted;", "•", 0},
    {Type::listItem, "object to or restrict some uses of it;", "•", 0},
    {Type::listItem, "complain to your data protection authority.", "•", 0},
    {Type::paragraph,
     "Most of this you can do in the app itself. For the rest, write to us through our "
     "[web site](https://@host@)."},
    {Type::heading, "7. Security"},
    {Type::paragraph,
     "Data travels encrypted between the app and our servers. Your session tokens are kept in "
     "your device's secure storage."},
    {Type::heading, "8. Changes"},
    {Type::paragraph,
     "We will tell you in the app before important changes to this policy apply. The current "
     "version is always at [@host@/privacypolicy](https://@host@/privacypolicy)."},
};

// Converts a table row by row, keeping its order. Taking the array by reference keeps its length N
// in the type, so the loop and the reserve() need no separate count that could fall out of step
// with the table.
template <std::size_t N>
QList<LegalBlock> blocksOf(const LegalTableRow (&rows)[N]) {
  // Looked up once, so all texts of one list carry the same host.
  const QString host = LegalDocuments::host();
  QList<LegalBlock> blocks;
  blocks.reserve(N);
  for (const LegalTableRow& row : rows) {
    LegalBlock block;
    block.type = row.type;
    block.text = QString::fromUtf8(row.text).replace("@host@", host);
    // Without the check, a row that has no marker would get an empty string as its marker, and
    // has_value() would be true for headings and paragraphs. The bullet is not ASCII, so its bytes
    // have to be decoded as UTF-8.
    if (row.marker) block.marker = QString::fromUtf8(row.marker);
    block.level = row.level;
    blocks.append(block);
  }
  return blocks;
}

}  // namespace

// Builds the list anew on each call, even for a caller that needs just the title from the first
// block.
QList<LegalBlock> LegalDocuments::termsOfService() { return blocksOf(kTermsOfServiceRows); }

QList<LegalBlock> LegalDocuments::privacyPolicy() { return blocksOf(kPrivacyPolicyRows); }

// The match is exact: "eula" is found, while "/eula" and "EULA" are not, so callers strip the
// slashes first, as destinationOf() does. A match builds the whole document, even if the caller
// only wants to know whether it exists.
std::optional<QList<LegalBlock>> LegalDocuments::byPath(const QString& path) {
  if (path == QLatin1String(kTermsOfServicePath)) return termsOfService();
  if (path == QLatin1String(kPrivacyPolicyPath)) return privacyPolicy();
  return std::nullopt;
}

QString LegalDocuments::host() {
  return RegionalDomainMapper::domainOf(RegionalDomainMapper::Site::main);
}
