#include "Juego/Bichos/EfectoAnimado.h"

bool EfectoAnimado::Libera()
{
    const bool estaba = configurado != 0;
    configurado = 0;
    return estaba;
}

int32_t EfectoAnimado::Configura(Bicho* bichoDado, const Vector3D* posicionDada, PoligonoMapa* poligonoDado)
{
    Libera();
    bicho = nullptr;
    posicion = Vector3D{0.0f, 0.0f, 0.0f};
    poligono = nullptr;
    enMarcha = 0;
    terminado = 1;
    if (bichoDado == nullptr || posicionDada == nullptr || poligonoDado == nullptr) return 1;
    bicho = bichoDado;
    posicion = *posicionDada;
    poligono = poligonoDado;
    configurado = 1;
    return 0;
}
