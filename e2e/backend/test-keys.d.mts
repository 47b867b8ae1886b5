export const testJwtSecret: string;
export function testAnonKey(): string;
export function testServiceKey(): string;
