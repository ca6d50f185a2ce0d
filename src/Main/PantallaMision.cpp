#include "Main/PantallaMision.h"

int32_t PantallaMision::CreaPartes() {
    sonidosPausados_ = 0;
    prepararVisores_ = 0;
    return 0;
}

void PantallaMision::PreparaMision() {
    sonidosPausados_ = 0;
    prepararVisores_ = 1;
}
