// Prints one build setting as the builds see it (settings.env overlaid by the environment,
// validated): usage `node print-setting.mjs NAME`.
import { loadBuildSettings, settingNames } from './build-settings.mjs';

const name = process.argv[2];
if (!settingNames.includes(name)) {
  console.error(`usage: print-setting.mjs NAME (one of ${settingNames.join(', ')})`);
  process.exit(2);
}
try {
  process.stdout.write(loadBuildSettings()[name]);
} catch (error) {
  console.error(`settings: ${error instanceof Error ? error.message : String(error)}`);
  process.exit(1);
}
