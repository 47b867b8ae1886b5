// The points a scaffold is checked against at handover and at every statutory inspection
// (Work at Height Regulations 2005, Schedule 7; NASC TG20). Handover and inspection use the
// same list so that a later inspection checks exactly what the handover certified.

export interface ScaffoldCheckPoint {
  /** Data key of the point where a form records it as its own question. */
  readonly key: string;
  readonly description: string;
}

export const scaffoldCheckPoints: readonly ScaffoldCheckPoint[] = [
  { key: 'foundations', description: 'Foundations, sole boards and base plates sound' },
  { key: 'standards', description: 'Standards plumb, correctly spaced and jointed' },
  { key: 'ledgers', description: 'Ledgers level, jointed and secured with load-bearing couplers' },
  { key: 'transoms', description: 'Transoms at correct spacing and fixed' },
  { key: 'bracing', description: 'Façade and ledger bracing complete' },
  { key: 'ties', description: 'Ties to pattern and design, secure and undamaged' },
  { key: 'boarding', description: 'Working platforms fully boarded, secure, no traps or damage' },
  { key: 'guardRails', description: 'Main guard rail (950 mm min.) and intermediate rail fitted' },
  { key: 'toeBoards', description: 'Toe boards fitted and secure' },
  { key: 'brickGuards', description: 'Brick guards or netting fitted where materials are stored' },
  { key: 'access', description: 'Ladders and access secured; landings and ladder gates fitted' },
  { key: 'loading', description: 'Loading within the duty class; materials stored correctly' },
  { key: 'signage', description: 'Scaffold tag and warning notices displayed' },
];
