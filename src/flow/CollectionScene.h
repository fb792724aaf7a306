#pragma once
// The collection book's scene ("Collection"): a page of the bosses met so far, their description
// card, and the way to the library.
namespace kb {

class Engine;

void BuildCollectionScene(Engine& engine);

}  // namespace kb
