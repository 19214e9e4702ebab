// Doubly linked lists of records that carry their own prev and next
// pointers, held by a head and a tail pointer; the list owns nothing.
#pragma once

// Links the node in at the tail.
template <class Node> void List_Append(Node* node, Node*& head, Node*& tail) {
    node->prev = tail;
    node->next = nullptr;
    if (tail)
        tail->next = node;
    else
        head = node;
    tail = node;
}

// Links the node out; its own pointers are left as they were.
template <class Node> void List_Unlink(Node* node, Node*& head, Node*& tail) {
    if (node->prev)
        node->prev->next = node->next;
    else
        head = node->next;
    if (node->next)
        node->next->prev = node->prev;
    else
        tail = node->prev;
}
