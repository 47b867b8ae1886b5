// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { generateReferralCode } from './referral-code';

describe('generateReferralCode', () => {
  it.each([
    ['Jo', 'JOX'],
    ["Jo O'Neil", 'JOONE'],
    ['Al', 'ALX'],
    ['Anne-Marie Smith', 'ANNEM'],
    ['42', 'XXX'],
    ['', 'USER'],
    [undefined, 'USER'],
  ])('a user named %j gets the prefix %s', (name, prefix) => {
    expect(generateReferralCode(name)).toMatch(new RegExp(`^${prefix}-[A-Z2-9]{4}$`));
  });

  it('never uses I, O, 0 or 1 in the random part', () => {
    const randomParts = Array.from({ length: 500 }, () => generateReferralCode('Jo').slice(4)).join(
      '',
    );
    expect(randomParts).toMatch(/^[ABCDEFGHJKLMNPQRSTUVWXYZ23456789]+$/);
  });
});
