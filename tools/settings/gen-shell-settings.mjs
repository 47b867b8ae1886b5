// Writes the C++ header the shell compiles its settings from, derived from the same build
// settings as the interface: usage `node gen-shell-settings.mjs OUT_HEADER`.
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname } from 'node:path';
import { basePolicy, bridgeScope, loadBuildSettings } from './build-settings.mjs';

const out = process.argv[2];
if (!out) {
  console.error('usage: gen-shell-settings.mjs OUT_HEADER');
  process.exit(2);
}

const s = loadBuildSettings();
const literal = (text) => JSON.stringify(text); // a JSON string is a valid C++ literal for ASCII text
for (const value of [basePolicy(s), ...bridgeScope(s), s.VITE_APP_IDENTIFIER]) {
  if (!/^[\x20-\x7e]*$/.test(value)) throw new Error(`setting is not printable ASCII: ${value}`);
}

const header = `// Generated from settings.env by tools/settings/gen-shell-settings.mjs. Do not edit.
#pragma once

#include <array>
#include <string_view>

namespace dovrane::settings {

inline constexpr std::string_view kProductName = "Dovrane";
inline constexpr std::string_view kVersion = "0.1.0";
inline constexpr std::string_view kPackageName = "dovrane-desktop";
inline constexpr std::string_view kAppIdentifier = ${literal(s.VITE_APP_IDENTIFIER)};
inline constexpr std::string_view kBackendUrl = ${literal(s.VITE_BACKEND_URL)};
inline constexpr std::string_view kBasePolicy = ${literal(basePolicy(s))};
inline constexpr std::array<std::string_view, ${bridgeScope(s).length}> kBridgeScope = {
${bridgeScope(s)
  .map((p) => `    ${literal(p)},`)
  .join('\n')}
};

}  // namespace dovrane::settings
`;

mkdirSync(dirname(out), { recursive: true });
let existing = '';
try {
  existing = readFileSync(out, 'utf8');
} catch {
  // first generation
}
// Rewriting an unchanged header would rebuild everything that includes it.
if (existing !== header) writeFileSync(out, header);
