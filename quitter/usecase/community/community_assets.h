#pragma once

// Registers the community's pictures (the staff tick, the offline and empty pictures, the rules'
// and the nick's illustrations) as resources; safe to call often.
void initCommunityAssets();
