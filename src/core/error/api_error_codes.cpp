/*
 * Maps numeric API error codes to sentences that can be shown to the user. One constant table,
 * sorted by code, serves both functions: getUserMessage() finds a row by binary search and
 * translates its text at that moment, while knownCodes() walks the same rows and lists their
 * codes. The table never changes at run time, so calls share no mutable state of this file and can
 * come in any order. A code without a row gives an empty optional, which leaves the choice of a
 * fallback text to the caller.
 */
#include "core/error/api_error_codes.h"

#include <QCoreApplication>
#include <QList>

#include <algorithm>
#include <iterator>

namespace {

// Kept to an int and a literal pointer so that the whole table can be constexpr and needs no
// construction at start-up. A QString member would rule that out.
struct CodeText {
    // The search key. Rows must stand in ascending order with each code once, and nothing checks
    // this at build time. A row for 1017 appended after 7001, for example, would not be found: the
    // search would stop at 1018, see a different code and report 1017 as unknown.
    int code;
    // The untranslated English sentence, which is also the key for looking up its translation.
    // Rewording it detaches the existing translations until they are updated, and users see the
    // new English text meanwhile. It points to a string literal, so nothing has to free it.
    const char *text;
};

// One row per code; codes that share a sentence repeat it so each row stays one lookup. The
// sentences are marked for translation here and translated at lookup time, so a language change
// applies to the next message at once.
constexpr CodeText kTable[] = {
    {429, QT_TRANSLATE_NOOP("ApiErrorCodes", "Too many requests. Please wait a moment and try again.")},
    {1001, QT_TRANSLATE_NOOP("ApiErrorCodes", "Email already registered")},
    {1002, QT_TRANSLATE_NOOP("ApiErrorCodes", "User not found")},
    {1003, QT_TRANSLATE_NOOP("ApiErrorCodes", "Invalid email or password")},
    {1004, QT_TRANSLATE_NOOP("ApiErrorCodes", "Invalid private key format")},
    {1005, QT_TRANSLATE_NOOP("ApiErrorCodes", "Email already bound to another account")},
    {1006, QT_TRANSLATE_NOOP("ApiErrorCodes", "This account already has a private key")},
    {1007, QT_TRANSLATE_NOOP("ApiErrorCodes", "Invalid or expired code")},
    {1008, QT_TRANSLATE_NOOP("ApiErrorCodes", "No email is bound to this account")},
    {1009, QT_TRANSLATE_NOOP("ApiErrorCodes", "Account disabled")},
    {1010, QT_TRANSLATE_NOOP("ApiErrorCodes", "Too many login attempts, please try again later")},
    {1011, QT_TRANSLATE_NOOP("ApiErrorCodes", "Session expired")},
    {1012, QT_TRANSLATE_NOOP("ApiErrorCodes", "Session expired")},
    {1013, QT_TRANSLATE_NOOP("ApiErrorCodes", "Private key verification failed")},
    {1014, QT_TRANSLATE_NOOP("ApiErrorCodes", "Invalid or expired code")},
    {1015, QT_TRANSLATE_NOOP("ApiErrorCodes", "Invalid or expired code")},
    {1016, QT_TRANSLATE_NOOP("ApiErrorCodes", "Invalid or expired code")},
    {1018, QT_TRANSLATE_NOOP("ApiErrorCodes", "Too many requests, try again later")},
    {1019, QT_TRANSLATE_NOOP("ApiErrorCodes", "Too many failed attempts, please request a new code")},
    {1021, QT_TRANSLATE_NOOP("ApiErrorCodes", "Verification code does not match the operation details")},
    {1023, QT_TRANSLATE_NOOP("ApiErrorCodes", "Google sign-in is temporarily unavailable")},
    {1024, QT_TRANSLATE_NOOP("ApiErrorCodes", "Sign-in failed. Please try again.")},
    {1025, QT_TRANSLATE_NOOP("ApiErrorCodes", "Verify your email with Google first.")},
    {1026, QT_TRANSLATE_NOOP("ApiErrorCodes", "This email already has an account. Sign in with your password. Linking "
                                              "a Google account is only available in the mobile app.")},
    {1027, QT_TRANSLATE_NOOP("ApiErrorCodes", "This Google account is already in use.")},
    {1028, QT_TRANSLATE_NOOP("ApiErrorCodes",
                             "A different Google account is already linked. Unlink it in the mobile app first.")},
    {1029, QT_TRANSLATE_NOOP("ApiErrorCodes", "Linked account not found.")},
    {1030, QT_TRANSLATE_NOOP("ApiErrorCodes", "Add a password or private key before unlinking.")},
    {2001, QT_TRANSLATE_NOOP("ApiErrorCodes", "VPN account not found")},
    {2002, QT_TRANSLATE_NOOP("ApiErrorCodes", "VPN server error, please try again later")},
    {2003, QT_TRANSLATE_NOOP("ApiErrorCodes", "Free quota exceeded — upgrade to keep connecting")},
    {2004, QT_TRANSLATE_NOOP("ApiErrorCodes", "Node not found")},
    {2005, QT_TRANSLATE_NOOP("ApiErrorCodes", "Account suspended")},
    {2006, QT_TRANSLATE_NOOP("ApiErrorCodes", "Account expired")},
    {2009, QT_TRANSLATE_NOOP("ApiErrorCodes", "Account disabled")},
    {3001, QT_TRANSLATE_NOOP("ApiErrorCodes", "Wallet not found")},
    {3002, QT_TRANSLATE_NOOP("ApiErrorCodes", "Insufficient balance")},
    {3003, QT_TRANSLATE_NOOP("ApiErrorCodes", "Amount is below the minimum limit")},
    {3004, QT_TRANSLATE_NOOP("ApiErrorCodes", "Invalid withdrawal address")},
    {3005, QT_TRANSLATE_NOOP("ApiErrorCodes", "A withdrawal is already in progress")},
    {3006, QT_TRANSLATE_NOOP("ApiErrorCodes", "Amount too small after fee deduction")},
    {3007, QT_TRANSLATE_NOOP("ApiErrorCodes", "Unsupported network")},
    {3008, QT_TRANSLATE_NOOP("ApiErrorCodes", "Withdrawal is not enabled for this token")},
    {3009, QT_TRANSLATE_NOOP("ApiErrorCodes", "Invalid amount")},
    {3010, QT_TRANSLATE_NOOP("ApiErrorCodes", "Transaction not found")},
    {3011, QT_TRANSLATE_NOOP("ApiErrorCodes", "Withdrawal record not found")},
    {3012, QT_TRANSLATE_NOOP("ApiErrorCodes", "Update conflict, please try again")},
    {3013, QT_TRANSLATE_NOOP("ApiErrorCodes", "Unsupported token type")},
    {3014, QT_TRANSLATE_NOOP("ApiErrorCodes", "Invalid transaction data")},
    {3015, QT_TRANSLATE_NOOP("ApiErrorCodes", "Withdrawal temporarily unavailable, please try again later")},
    {3016, QT_TRANSLATE_NOOP("ApiErrorCodes", "Payment service error, please try again later")},
    {3017, QT_TRANSLATE_NOOP("ApiErrorCodes", "This withdrawal is no longer pending")},
    {3018, QT_TRANSLATE_NOOP("ApiErrorCodes", "Insufficient frozen balance")},
    {3019, QT_TRANSLATE_NOOP("ApiErrorCodes", "Invalid or expired code")},
    {3020, QT_TRANSLATE_NOOP("ApiErrorCodes", "Too many failed attempts, please request a new code")},
    {3021, QT_TRANSLATE_NOOP("ApiErrorCodes", "Purchase is not enabled for this token")},
    {3022, QT_TRANSLATE_NOOP("ApiErrorCodes", "Token price is temporarily unavailable")},
    {3023, QT_TRANSLATE_NOOP("ApiErrorCodes", "The fee has changed, please refresh and try again")},
    {3024, QT_TRANSLATE_NOOP("ApiErrorCodes", "Address not found")},
    {3025, QT_TRANSLATE_NOOP("ApiErrorCodes", "This address is already in your address book")},
    {3026, QT_TRANSLATE_NOOP("ApiErrorCodes", "Address book limit reached")},
    {3027, QT_TRANSLATE_NOOP("ApiErrorCodes", "Verification code does not match the operation details")},
    {3028, QT_TRANSLATE_NOOP("ApiErrorCodes", "This token is not supported on the selected network")},
    {3029, QT_TRANSLATE_NOOP("ApiErrorCodes", "Deposit is not enabled for this token")},
    {4001, QT_TRANSLATE_NOOP("ApiErrorCodes", "Plan not found")},
    {4002, QT_TRANSLATE_NOOP("ApiErrorCodes", "This plan is unavailable")},
    {4003, QT_TRANSLATE_NOOP("ApiErrorCodes", "Insufficient balance")},
    {4004, QT_TRANSLATE_NOOP("ApiErrorCodes", "Membership not found")},
    {4005, QT_TRANSLATE_NOOP("ApiErrorCodes", "Unsupported payment method")},
    {4010, QT_TRANSLATE_NOOP("ApiErrorCodes", "Redemption code not found")},
    {4011, QT_TRANSLATE_NOOP("ApiErrorCodes", "This redemption code has already been used")},
    {4012, QT_TRANSLATE_NOOP("ApiErrorCodes", "This redemption code is disabled")},
    {4013, QT_TRANSLATE_NOOP("ApiErrorCodes", "This redemption code has expired")},
    {4014, QT_TRANSLATE_NOOP("ApiErrorCodes", "Invalid redemption code")},
    {5001, QT_TRANSLATE_NOOP("ApiErrorCodes", "Staking tier not found")},
    {5002, QT_TRANSLATE_NOOP("ApiErrorCodes", "This staking tier is sold out")},
    {5003, QT_TRANSLATE_NOOP("ApiErrorCodes", "Staking package not found")},
    {5004, QT_TRANSLATE_NOOP("ApiErrorCodes", "This operation is not allowed for the package's status")},
    {5005, QT_TRANSLATE_NOOP("ApiErrorCodes", "Earnings balance is insufficient")},
    {5006, QT_TRANSLATE_NOOP("ApiErrorCodes", "Invalid transfer amount")},
    {5007, QT_TRANSLATE_NOOP("ApiErrorCodes", "Could not calculate the redeem amount")},
    {5009, QT_TRANSLATE_NOOP("ApiErrorCodes", "This staking tier is unavailable and cannot be renewed")},
    {5014, QT_TRANSLATE_NOOP("ApiErrorCodes", "Amount must be greater than zero")},
    {5015, QT_TRANSLATE_NOOP("ApiErrorCodes", "At least 1 node is required")},
    {5018, QT_TRANSLATE_NOOP("ApiErrorCodes", "Unsupported payment token")},
    {5019, QT_TRANSLATE_NOOP("ApiErrorCodes", "Not enough packages remaining in this tier")},
    {5020, QT_TRANSLATE_NOOP("ApiErrorCodes", "Quantity must be between 1 and 50")},
    {6001, QT_TRANSLATE_NOOP("ApiErrorCodes", "Stats not found")},
    {6002, QT_TRANSLATE_NOOP("ApiErrorCodes", "Settings not found")},
    {6003, QT_TRANSLATE_NOOP("ApiErrorCodes", "Unsupported language")},
    {6004, QT_TRANSLATE_NOOP("ApiErrorCodes", "Unsupported theme")},
    {6005, QT_TRANSLATE_NOOP("ApiErrorCodes", "Avatar file is too large (max 5MB)")},
    {6006, QT_TRANSLATE_NOOP("ApiErrorCodes", "Unsupported avatar format (JPG/PNG/WebP only)")},
    {6007, QT_TRANSLATE_NOOP("ApiErrorCodes", "Avatar upload failed")},
    {6008, QT_TRANSLATE_NOOP("ApiErrorCodes", "User not found")},
    {6009, QT_TRANSLATE_NOOP("ApiErrorCodes", "Nickname can only contain letters, numbers, and underscores")},
    {7001, QT_TRANSLATE_NOOP("ApiErrorCodes", "Notification not found")},
};

} // namespace

// Returns the sentence in the current language, or an empty optional both when there is no code
// and when the code has no row; the caller can't tell these two cases apart from the result.
std::optional<QString> ApiErrorCodes::getUserMessage(std::optional<int> code)
{
    // This must precede the search, which dereferences the optional; doing that on an empty one is
    // undefined behaviour.
    if (!code)
        return std::nullopt;
    // One past the last row: both the upper bound of the search and its result when the code is
    // larger than every row's.
    const auto *end = std::end(kTable);
    // Finds the first row whose code is not less than the one sought, in about seven comparisons
    // for a table of this size. For 1018 that is the row itself; for 1017, which has none, it is
    // also the 1018 row; for 8000 it is the end.
    const auto *it =
        std::lower_bound(std::begin(kTable), end, *code, [](const CodeText &row, int c) { return row.code < c; });
    // The end test must come first, since reading a code there would run past the array. The
    // equality test then rejects a mere neighbour: 1017 lands on 1018 and gives no message instead
    // of the wrong one, and 0 or a negative code lands on 429 and is refused likewise.
    if (it == end || it->code != *code)
        return std::nullopt;
    // The context must match the one in the table's QT_TRANSLATE_NOOP entries, or no translation
    // is found. When the installed translators have none, Qt returns the English source text, so a
    // known code still yields a sentence.
    return QCoreApplication::translate("ApiErrorCodes", it->text);
}

// Lists the codes that getUserMessage() can answer, in the table's ascending order. The list is
// built anew on each call, so the caller may change its copy without affecting lookups.
QList<int> ApiErrorCodes::knownCodes()
{
    QList<int> out;
    // The final size is known from the array, so one allocation is enough for all the appends
    // below.
    out.reserve(int(std::size(kTable)));
    for (const auto &row : kTable)
        out.append(row.code);
    return out;
}
