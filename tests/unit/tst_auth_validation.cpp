/*
 * Runs the account-form rules as Qt Test tables, calling the static functions of AuthRules
 * directly. Qt Test runs each slot ending in _data first, then calls the slot of the same name
 * once per row, and QFETCH reads that row's cells by column name. The field validators share a
 * single table: a rule name in the first column picks the function, and the returned value must
 * equal the expected first error or the empty value. The last test checks instead that error
 * numbers map to texts through AuthValidation.
 */
#include "core/language/language_manager.h"
#include "features/auth/auth_validation.h"

#include <QTest>

// Qt Test keeps table cells by meta-type, so this declaration is needed before
// MaybeValidationError can be used with addColumn and QFETCH.
Q_DECLARE_METATYPE(MaybeValidationError)

// One table for every account-form rule: which function, which input, which first error.
class TstAuthValidation final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows pin down three steps: outer blanks go, a leading mailto: goes in either case, and
    // everything from the question mark on is cut.
    void normalizeEmail_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("mailto in capitals, blanks, query") << "  MAILTO:Ann.Lee@Example.com?subject=hi  "
                                                           << "Ann.Lee@Example.com";
        QTest::newRow("lone question mark") << "a@b.co?"
                                            << "a@b.co";
        // A question mark at position 0 counts as found, so the whole text is cut and the result
        // is empty.
        QTest::newRow("starts with question mark") << "?a@b.co"
                                                   << "";
        // The blank before the at sign stays, so a mistyped address still reaches the validity
        // check as typed instead of being silently repaired.
        QTest::newRow("blank inside kept") << " a @b.co "
                                           << "a @b.co";
        QTest::newRow("empty") << ""
                               << "";
    }
    void normalizeEmail()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(AuthRules::normalizeEmail(input), expected);
    }

    void isValidEmail_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "user@example.com" << true;
        QTest::newRow("one-letter parts") << "a@b.c" << true;
        // The domain needs at least one dot, so a bare host name is refused even though it could
        // resolve locally.
        QTest::newRow("one label") << "user@localhost" << false;
        QTest::newRow("label starts with hyphen") << "a@-b.com" << false;
        QTest::newRow("label ends with hyphen") << "a@b-.com" << false;
        // 63 characters is the longest domain label accepted, and the next row goes one over. The
        // QString wrapper gives the cell the exact type of its column whatever type the
        // concatenation yields.
        QTest::newRow("label of 63") << QString("a@" + QString(63, 'x') + ".com") << true;
        QTest::newRow("label of 64") << QString("a@" + QString(64, 'x') + ".com") << false;
        QTest::newRow("special local part") << "o'brien+tag@x.io" << true;
        QTest::newRow("blank") << "a b@c.de" << false;
        // The letter before the at sign lies outside ASCII, which is enough to refuse the address.
        QTest::newRow("non-ascii") << "ä@b.de" << false;
        QTest::newRow("two at signs") << "a@b@c.de" << false;
    }
    void isValidEmail()
    {
        QFETCH(QString, input);
        QFETCH(bool, valid);
        QCOMPARE(AuthRules::isValidEmail(input), valid);
    }

    // The rule cell must match one of the names compared in rules(), so a new rule needs a branch
    // there as well as rows here. The other cell matters to confirm rows and stays empty
    // elsewhere.
    void rules_data()
    {
        using E = AuthValidationError;
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("other");
        QTest::addColumn<MaybeValidationError>("expected");
        // A default-constructed value means that no rule was broken.
        const MaybeValidationError none;
        QTest::newRow("email empty") << "email"
                                     << "   "
                                     << "" << MaybeValidationError(E::emailRequired);
        // Normalizing leaves nothing after the prefix, so the field counts as empty and the error
        // is emailRequired, not invalidEmail.
        QTest::newRow("email only mailto") << "email"
                                           << "mailto:"
                                           << "" << MaybeValidationError(E::emailRequired);
        QTest::newRow("email bad") << "email"
                                   << "nope"
                                   << "" << MaybeValidationError(E::invalidEmail);
        QTest::newRow("email pasted link") << "email"
                                           << " mailto:a@b.co?x=1"
                                           << "" << none;

        // Exactly 8 characters, the shortest length accepted, with one capital, one digit and one
        // special character among small letters.
        QTest::newRow("password ok 8") << "password"
                                       << "Aa1!aaaa"
                                       << "" << none;
        QTest::newRow("password empty") << "password"
                                        << ""
                                        << "" << MaybeValidationError(E::allFieldsRequired);
        QTest::newRow("password 7") << "password"
                                    << "Aa1!aaa"
                                    << "" << MaybeValidationError(E::passwordLength);
        // This text also lacks a capital, a digit and a special character, yet the length error
        // must win because length is checked first.
        QTest::newRow("password 65 before rules")
            << "password" << QString(65, 'a') << "" << MaybeValidationError(E::passwordLength);
        // 4 + 60 = 64 characters, the longest password accepted.
        QTest::newRow("password 64 ok") << "password" << QString("Aa1!" + QString(60, 'b')) << "" << none;
        // From here four rows of 8 characters each leave out a single character class, so the
        // expected error cannot come from another rule.
        QTest::newRow("no upper") << "password"
                                  << "aa1!aaaa"
                                  << "" << MaybeValidationError(E::passwordUppercase);
        QTest::newRow("no lower") << "password"
                                  << "AA1!AAAA"
                                  << "" << MaybeValidationError(E::passwordLowercase);
        QTest::newRow("no digit") << "password"
                                  << "Aab!aaaa"
                                  << "" << MaybeValidationError(E::passwordDigit);
        QTest::newRow("no special") << "password"
                                    << "Aa1aaaaa"
                                    << "" << MaybeValidationError(E::passwordSpecial);
        QTest::newRow("blank is not special") << "password"
                                              << "Aa1 aaaa"
                                              << "" << MaybeValidationError(E::passwordSpecial);
        // The text has a capital, a digit and a special character but no letter from a to z, and É
        // must not stand in for one.
        QTest::newRow("accented is not lower") << "password"
                                               << "AÉ1!ÉÉÉÉ"
                                               << "" << MaybeValidationError(E::passwordLowercase);
        QTest::newRow("quote is special") << "password"
                                          << "Aa1\"aaaa"
                                          << "" << none;
        QTest::newRow("pipe is special") << "password"
                                         << "Aa1|aaaa"
                                         << "" << none;
        // Special characters form a fixed set: the exclamation mark, double quote and pipe are in
        // it, the dash and the blank are not. Treating every non-alphanumeric character as special
        // would break this row.
        QTest::newRow("dash is not special") << "password"
                                             << "Aa1-aaaa"
                                             << "" << MaybeValidationError(E::passwordSpecial);
        // The leading blank counts towards the length. Trimming would leave 7 characters and turn
        // this into passwordLength.
        QTest::newRow("not trimmed") << "password"
                                     << " Aa1!aaa"
                                     << "" << none;

        // An empty new password gives passwordRequired, whereas the plain password rule reports
        // allFieldsRequired for the same input.
        QTest::newRow("new password empty") << "newPassword"
                                            << ""
                                            << "" << MaybeValidationError(E::passwordRequired);
        // Once the field is filled, the length rule applies here too: 3 characters are too few.
        QTest::newRow("new password weak") << "newPassword"
                                           << "abc"
                                           << "" << MaybeValidationError(E::passwordLength);

        // Two empty fields are equal, so the check for emptiness has to come before the
        // comparison.
        QTest::newRow("confirm both empty") << "confirm"
                                            << ""
                                            << "" << MaybeValidationError(E::passwordRequired);
        QTest::newRow("confirm differs") << "confirm"
                                         << "Aa1!aaaa"
                                         << "Aa1!aaab" << MaybeValidationError(E::passwordsDoNotMatch);
        QTest::newRow("confirm same") << "confirm"
                                      << "Aa1!aaaa"
                                      << "Aa1!aaaa" << none;

        // Blanks are trimmed first, so a field of blanks is missing rather than incomplete.
        QTest::newRow("code blanks") << "code"
                                     << "   "
                                     << "" << MaybeValidationError(E::codeRequired);
        QTest::newRow("code five") << "code"
                                   << "12345"
                                   << "" << MaybeValidationError(E::codeIncomplete);
        QTest::newRow("code six trimmed") << "code"
                                          << " 123456 "
                                          << "" << none;
        // Too many digits give the same error as too few; the validator does not shorten the code
        // to six.
        QTest::newRow("code seven") << "code"
                                    << "1234567"
                                    << "" << MaybeValidationError(E::codeIncomplete);

        QTest::newRow("nickname empty") << "nickname"
                                        << "  "
                                        << "" << MaybeValidationError(E::allFieldsRequired);
        // Two characters are too few, and the next row shows that 31 are too many.
        QTest::newRow("nickname short") << "nickname"
                                        << "ab"
                                        << "" << MaybeValidationError(E::nicknameLength);
        QTest::newRow("nickname long") << "nickname" << QString(31, 'a') << ""
                                       << MaybeValidationError(E::nicknameLength);
        QTest::newRow("nickname blank inside") << "nickname"
                                               << "ann lee"
                                               << "" << MaybeValidationError(E::nicknameFormat);
        // After trimming, ann_lee9 remains, which shows that underscores and digits are allowed.
        QTest::newRow("nickname trimmed ok") << "nickname"
                                             << "  ann_lee9 "
                                             << "" << none;
        // The text is both too short and wrongly formed, and the length error is the one reported.
        QTest::newRow("nickname length before format") << "nickname"
                                                       << "a!"
                                                       << "" << MaybeValidationError(E::nicknameLength);

        // The invite code is optional: blanks alone count as left out and give no error.
        QTest::newRow("invite empty ok") << "invite"
                                         << "   "
                                         << "" << none;
        // Wrong length and forbidden characters share inviteCodeFormat, so the order of those
        // checks does not show in the result.
        QTest::newRow("invite short") << "invite"
                                      << "abc"
                                      << "" << MaybeValidationError(E::inviteCodeFormat);
        QTest::newRow("invite long") << "invite" << QString(21, 'a') << "" << MaybeValidationError(E::inviteCodeFormat);
        QTest::newRow("invite symbol") << "invite"
                                       << "ab-cd"
                                       << "" << MaybeValidationError(E::inviteCodeFormat);
        QTest::newRow("invite ok") << "invite"
                                   << " AB_12 "
                                   << "" << none;
    }
    // Turns the rule name into a call. Only the confirm branch passes the second text; the others
    // judge the input alone.
    void rules()
    {
        QFETCH(QString, rule);
        QFETCH(QString, input);
        QFETCH(QString, other);
        QFETCH(MaybeValidationError, expected);
        // Starts out as no error, and a rule name without a branch would leave it so.
        MaybeValidationError got;
        if (rule == "email")
            got = AuthRules::validateEmailField(input);
        else if (rule == "password")
            got = AuthRules::validatePassword(input);
        else if (rule == "newPassword")
            got = AuthRules::validateNewPassword(input);
        else if (rule == "confirm")
            got = AuthRules::validateConfirmPassword(input, other);
        else if (rule == "code")
            got = AuthRules::validateCodeField(input);
        else if (rule == "nickname")
            got = AuthRules::validateNickname(input);
        else if (rule == "invite")
            got = AuthRules::validateInviteCode(input);
        QCOMPARE(got, expected);
    }

    void pastedCodeKeepsFirstSixDigits_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        // Of the eight digits the first six are kept, and the blanks between them do not count
        // towards the limit.
        QTest::newRow("spaced digits") << "12 34 56 78"
                                       << "123456";
        QTest::newRow("text around") << "Your code: 987-654-321"
                                     << "987654";
        QTest::newRow("no digits") << "abc"
                                   << "";
        // QChar::isDigit also accepts digits of other scripts, so the filter has to compare with 0
        // to 9 to drop the first three characters.
        QTest::newRow("arabic-indic digits dropped") << "١٢٣123"
                                                     << "123";
    }
    void pastedCodeKeepsFirstSixDigits()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        QCOMPARE(AuthRules::sanitizeCode(pasted), kept);
    }

    // Walks the error numbers from 0 up to codeIncomplete, which relies on the enum having no gaps
    // and on codeIncomplete being its last value. An error added after it would not be visited
    // until this bound is moved.
    void everyErrorHasAText()
    {
        // Declared before v, which is built from it, and therefore destroyed after it.
        LanguageManager languages{nullptr};
        AuthValidation v(languages);
        for (int e = 0; e <= int(AuthValidationError::codeIncomplete); ++e)
            QVERIFY2(!v.errorText(e).isEmpty(), qPrintable(QString::number(e)));
        // A number below the range gives an empty text rather than some default message.
        QVERIFY(v.errorText(-1).isEmpty());
        QCOMPARE(AuthValidation::text(AuthValidationError::codeIncomplete), QStringLiteral("Enter the 6-digit code"));
    }
};

// The guiless main creates a QCoreApplication, so the test runs without a display. The moc include
// that follows is needed because the Q_OBJECT class lives in a source file.
QTEST_GUILESS_MAIN(TstAuthValidation)
#include "tst_auth_validation.moc"
