export type BuildSettings = Record<string, string>;
export const settingNames: string[];
export function parseSettingsFile(text: string): Record<string, string>;
export function checkOrigin(
  name: string,
  value: string,
  opts: { allowLoopbackHttp: boolean },
): string;
export function validateSettings(raw: Record<string, string>): BuildSettings;
export function loadBuildSettings(
  env?: Record<string, string | undefined>,
  file?: string,
): BuildSettings;
export function basePolicy(s: BuildSettings): string;
export function inPagePolicy(s: BuildSettings): string;
export function bridgeScope(s: BuildSettings): string[];
