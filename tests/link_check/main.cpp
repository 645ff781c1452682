// The link checks only have to link: every file of the layer comes in whole, nothing runs.
int main() {
    return 0;
}
