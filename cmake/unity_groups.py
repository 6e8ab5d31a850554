#!/usr/bin/env python3
"""Plans the unity batches of a build: which sources of a target may be compiled
together in one unit.

Sources joined into one unit share one scope, so two of them that each define
the same file-local name (anonymous namespace, static, namespace-scope
constants, local types, macros) no longer compile together. This reads every
source, collects the names it defines for itself, and fills batches of at most
`--batch` sources of the same target so that no two sources in a batch define
the same name. The reading is deliberately coarse: a name it takes for a
definition by mistake only splits a batch, never breaks one.

Input (the manifest file): one `target<TAB>source` per line.
Output (stdout): one `target<TAB>group<TAB>source` per planned source.
"""
import argparse
import collections
import re
import sys

KEYWORDS = set("""
alignas alignof auto bool break case catch char char8_t char16_t char32_t class concept const consteval
constexpr constinit continue decltype default delete do double else enum explicit export extern false final
float for friend goto if inline int long mutable namespace new noexcept nullptr operator override private
protected public register requires return short signed sizeof static static_assert struct switch template
this thread_local throw true try typedef typeid typename union unsigned using virtual void volatile while std
""".split())
IDENTIFIER = re.compile(r"[A-Za-z_]\w*$")
MACRO_CALL = re.compile(r"[A-Z][A-Z0-9_]*$")


COMMENT_OR_LITERAL = re.compile(
    r"//[^\n]*|/\*.*?\*/"                                # comments
    r'|(?:u8|u|U|L)?R"([^(\s]{0,16})\(.*?\)\1"'            # raw strings
    r'|"(?:\\.|[^"\\\n])*"'                              # strings
    r"|(?<!\w)'(?:\\.|[^'\\\n])*'",                       # characters (a quote after a digit separates digits)
    re.S)


def without_comments_and_literals(text):
    """The text with comments removed and every string or character literal emptied."""
    return COMMENT_OR_LITERAL.sub(lambda m: " " if m.group(0).startswith("/") else '""', text)


class NameReader:
    """Collects the names a source defines at namespace scope that may clash in a shared unit."""

    def __init__(self, text):
        self.names = set()
        text = without_comments_and_literals(text)
        for match in re.finditer(r"^\s*#\s*define\s+(\w+)", text, re.M):
            self.names.add("#" + match.group(1))
        text = re.sub(r"^\s*#.*$", "", text, flags=re.M)
        self.tokens = re.findall(r"[A-Za-z_]\w*|::|\S", text)
        self.scopes = []  # "anonymous", "named" or "block"
        self.read()

    def at_namespace_scope(self):
        return all(scope != "block" for scope in self.scopes)

    def read(self):
        tokens, statement, i = self.tokens, [], 0
        while i < len(tokens):
            token = tokens[i]
            if token == "namespace" and self.at_namespace_scope():
                j = i + 1
                while j < len(tokens) and tokens[j] not in ("{", ";", "="):
                    j += 1
                if j < len(tokens) and tokens[j] == "{":
                    self.scopes.append("named" if j > i + 1 else "anonymous")
                    statement, i = [], j + 1
                    continue
            if token == "extern" and tokens[i + 1:i + 3] == ['""', "{"]:
                self.scopes.append("named")
                statement, i = [], i + 3
                continue
            if token == "{" and self.at_namespace_scope():
                self.record(statement + ["{"])
                i = self.after_braces(i, statement)
                statement = []
                continue
            if token == "{":
                self.scopes.append("block")
            elif token == "}":
                if self.scopes:
                    self.scopes.pop()
                statement = []
            elif token == ";":
                if self.at_namespace_scope():
                    self.record(statement + [";"])
                statement = []
            elif self.at_namespace_scope():
                statement.append(token)
            i += 1

    def after_braces(self, start, statement):
        """Skips a braced body at namespace scope; an enum's body names its enumerators."""
        depth, i = 1, start + 1
        is_enum = "enum" in statement
        while i < len(self.tokens) and depth:
            token = self.tokens[i]
            if token == "{":
                depth += 1
            elif token == "}":
                depth -= 1
            elif is_enum and depth == 1 and IDENTIFIER.match(token) and self.tokens[i - 1] in ("{", ","):
                self.names.add(token)
            i += 1
        return i

    def record(self, statement):
        if len(statement) < 2:
            return
        file_local = "anonymous" in self.scopes
        for k, token in enumerate(statement[:-1]):
            if token in ("struct", "class", "enum", "union", "concept"):
                following = [t for t in statement[k + 1:] if t not in ("class", "struct")]
                if following and IDENTIFIER.match(following[0]) and following[0] not in KEYWORDS:
                    self.names.add(following[0])
                return
        if statement[0] == "using" and len(statement) > 2 and statement[2] == "=":
            self.names.add(statement[1])
            return
        if statement[0] == "namespace":
            return  # an alias may be repeated
        if statement[0] in ("using", "template", "extern", "friend", "typedef") and not file_local:
            return
        if not (file_local or "static" in statement[:3] or "constexpr" in statement or "const" in statement[:4]):
            return
        self.record_declarator(statement)

    def record_declarator(self, statement):
        angle = 0
        for k, token in enumerate(statement):
            if token == "<":
                angle += 1
            elif token == ">":
                angle = max(0, angle - 1)
            elif angle == 0 and k > 0 and token in ("(", "=", "{", "[", ";"):
                name = statement[k - 1]
                if not IDENTIFIER.match(name) or name in KEYWORDS:
                    continue
                if k > 1 and statement[k - 2] == "::":
                    return  # a member or namespace member defined out of line
                if not MACRO_CALL.match(name):
                    self.names.add(name)
                return


def plan(manifest, batch):
    sources_of = collections.OrderedDict()
    for line in manifest:
        target, _, source = line.rstrip("\n").partition("\t")
        if source:
            sources_of.setdefault(target, []).append(source)
    for target, sources in sources_of.items():
        batches = []  # (names, count)
        for source in sorted(set(sources)):
            with open(source, encoding="utf-8", errors="replace") as file:
                names = NameReader(file.read()).names
            for number, (taken, count) in enumerate(batches):
                if count < batch and not (taken & names):
                    taken |= names
                    batches[number] = (taken, count + 1)
                    break
            else:
                number = len(batches)
                batches.append((set(names), 1))
            yield target, f"{target}_{number}", source


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("manifest")
    parser.add_argument("--batch", type=int, default=8)
    arguments = parser.parse_args()
    with open(arguments.manifest, encoding="utf-8") as manifest:
        for target, group, source in plan(manifest, arguments.batch):
            sys.stdout.write(f"{target}\t{group}\t{source}\n")


if __name__ == "__main__":
    main()
