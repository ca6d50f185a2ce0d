#include "Juego/Armas/EfectoRastro.h"

#include <cstring>

#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Mapa/GeneradorTokens.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"

int32_t EfectoRastro::Inicia(Bicho* fuente, const Vector3D& pos, PoligonoMapa* poli, const int32_t par[2],
                             int32_t ticks)
{
    Libera();
    origen = fuente;
    posicion = pos;
    poligono = poli;
    parMotor[0] = par != nullptr ? par[0] : 0;
    parMotor[1] = par != nullptr ? par[1] : 0;
    vida = ticks;
    GeneraNombreMundo(nombre, PREFIJO_NOMBRE);
    activo = 1;
    return 0;
}

int32_t EfectoRastro::Cuenta()
{
    if (vida != 0 && vida != VIDA_ETERNA) --vida;
    return vida;
}

void EfectoRastro::Limpia()
{
    origen = nullptr;
    poligono = nullptr;
    vida = 0;
}

int32_t EfectoRastro::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (flujo == nullptr) return 1;
    if (GrabaCargaValor(direccion, &activo, flujo) != 0) return 1;
    if (direccion == CARGA && activo > 1) return 1;
    char campo[sizeof nombre] = {};
    if (direccion == GRABA) std::memcpy(campo, nombre, strnlen(nombre, sizeof nombre - 1));
    if (GrabaCargaBytes(flujo, direccion, campo, sizeof campo) != 0) return 1;
    if (direccion == CARGA) {
        const size_t n = strnlen(campo, sizeof campo - 1);
        std::memcpy(nombre, campo, n);
        nombre[n] = '\0';
    }
    if (GrabaCargaValor(direccion, &vida, flujo) != 0 || GrabaCargaValor(direccion, &parMotor[0], flujo) != 0 ||
        GrabaCargaValor(direccion, &parMotor[1], flujo) != 0 || GrabaCargaValor(direccion, &posicion.x, flujo) != 0 ||
        GrabaCargaValor(direccion, &posicion.y, flujo) != 0 || GrabaCargaValor(direccion, &posicion.z, flujo) != 0)
        return 1;
    if (GrabaCargaPoligono(direccion, &poligono, flujo) != 0) return 1;
    return GrabaCargaBicho(direccion, &origen, flujo) != 0 ? 1 : 0;
}
