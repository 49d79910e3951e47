# bash completion for pkctl. The commands and options come from pkctl's own help, so the
# completion knows what the installed pkctl knows; arguments complete as file names.

# One line per word the help of `PROGRAM [COMMAND...]` offers: "sub NAME" for a command,
# "opt NAME" for an option, "val NAME" for an option that takes a value.
_pkctl_words() {
    "$@" --help 2>/dev/null | awk '
        /^[^ ].*:$/ { section = $0; next }
        /^[^ ]/ { section = ""; next }
        section == "Subcommands:" && /^  [^ -]/ { print "sub", $1 }
        section == "Options:" && /^  -/ {
            kind = ($2 ~ /^[A-Z]+(:.*)?$/) ? "val" : "opt"
            n = split($1, names, ",")
            for (i = 1; i <= n; i++) print kind, names[i]
        }'
}

_pkctl() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    local program=${COMP_WORDS[0]} words i
    local -a commands=()
    words=$(_pkctl_words "$program")
    # The commands typed so far: the words that the help of the command before names.
    for ((i = 1; i < COMP_CWORD; i++)); do
        if grep -qxF -- "sub ${COMP_WORDS[i]}" <<<"$words"; then
            commands+=("${COMP_WORDS[i]}")
            words=$(_pkctl_words "$program" "${commands[@]}")
        fi
    done
    COMPREPLY=()
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$(awk '$1 != "sub" { print $2 }' <<<"$words")" -- "$cur"))
    elif ! grep -qxF -- "val $prev" <<<"$words"; then
        COMPREPLY=($(compgen -W "$(awk '$1 == "sub" { print $2 }' <<<"$words")" -- "$cur"))
    fi
    # No command fits: an argument or an option's value, completed as a file name.
    if ((${#COMPREPLY[@]} == 0)); then
        compopt -o default 2>/dev/null
    fi
}
complete -F _pkctl pkctl
