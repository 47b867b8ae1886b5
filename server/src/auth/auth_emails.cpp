/*
 * Builds the auth API's outgoing e-mails. Each one links to a single action. link_message
 * assembles a plain-text body and an HTML body from the same opening, action label, link and note.
 * The three public builders supply only the wording. The lifetimes they state match
 * rules::link_lifetime_seconds: one hour for recovery and a day for the other links.
 */
#include "auth/auth_emails.hpp"

namespace dovrane::backend::auth::emails {
namespace {

/** One shape for every auth e-mail: an opening, the link as a button and as text, a note. */
mail::Message link_message(const std::string& to, const std::string& subject,
                           const std::string& opening, const std::string& action,
                           const std::string& link, const std::string& note) {
    mail::Message message;
    message.to = to;
    message.subject = subject;
    // The text body is laid out as "opening", a blank line, "action:", the link on its own line, a
    // blank line, then the note.
    message.text = opening + "\n\n" + action + ":\n" + link + "\n\n" + note + "\n";
    // The link is escaped once and used both as the href and as the visible fallback text. Every
    // other interpolated part is also escaped, so HTML-special characters show up as text.
    const std::string href = mail::escape_html(link);
    message.html =
        "<!DOCTYPE html><html><body style=\"font-family: sans-serif; color: #1f2937;\">"
        "<p>" +
        mail::escape_html(opening) + "</p><p><a href=\"" + href + "\">" +
        mail::escape_html(action) +
        "</a></p>"
        "<p>If the button does not work, copy this address into your browser:<br>" +
        href + "</p><p>" + mail::escape_html(note) + "</p></body></html>";
    return message;
}

}  // namespace

// The 24 hours stated here matches the Signup lifetime in link_lifetime_seconds.
mail::Message confirm_signup(const std::string& to, const std::string& link) {
    return link_message(
        to, "Confirm your Dovrane e-mail address",
        "A Dovrane account was created with this e-mail address.", "Confirm your e-mail address",
        link,
        "The link works once and expires in 24 hours. Until it is followed, invitations sent to "
        "this address cannot be accepted. If you did not create this account, do not follow the "
        "link: ignore this e-mail, or use \"Forgot password?\" to take the account over.");
}

// This goes to the new address; the 24 hours matches the EmailChange lifetime.
mail::Message confirm_email_change(const std::string& to, const std::string& link) {
    return link_message(
        to, "Confirm your new Dovrane e-mail address",
        "Someone asked to use this address for their Dovrane account.",
        "Confirm the new e-mail address", link,
        "The link works once and expires in 24 hours. The account keeps its old address until "
        "the link is followed. If you did not ask for this, ignore this e-mail.");
}

// The one hour stated here matches the Recovery lifetime of 3600 seconds.
mail::Message reset_password(const std::string& to, const std::string& link) {
    return link_message(
        to, "Reset your Dovrane password",
        "Someone asked to reset the password of your Dovrane account.",
        "Follow this link to sign in and choose a new password", link,
        "The link works once and expires in one hour. If you did not ask for this, you can "
        "ignore this e-mail: your password stays as it is.");
}

}  // namespace dovrane::backend::auth::emails
