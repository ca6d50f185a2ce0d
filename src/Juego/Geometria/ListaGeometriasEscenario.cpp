#include "Juego/Geometria/ListaGeometriasEscenario.h"

#include <cstring>
#include <new>

int32_t ListaGeometriasEscenario::Asigna(int32_t n, std::unique_ptr<GeometriaEscenario[]> nuevas)
{
    Libera();
    if (n < 0) return 1;
    if (!nuevas) nuevas.reset(new (std::nothrow) GeometriaEscenario[size_t(n)]);
    if (!nuevas) return 1;
    geometrias = std::move(nuevas);
    num = n;
    for (int32_t i = 0; i < num; ++i) geometrias[i].lista = this;
    valida = 1;
    return 0;
}

GeometriaEscenario* ListaGeometriasEscenario::GetGeometria(int32_t i) const
{
    return i >= 0 && i < num ? &geometrias[i] : nullptr;
}

GeometriaEscenario* ListaGeometriasEscenario::BuscaPorNombre(const char* nombre) const
{
    if (!nombre) return nullptr;
    for (int32_t i = 0; i < num; ++i)
        if (std::strcmp(geometrias[i].nombre, nombre) == 0) return &geometrias[i];
    return nullptr;
}

int32_t ListaGeometriasEscenario::GetIndice(const GeometriaEscenario* geometria) const
{
    if (!geometria || !geometrias || geometria < geometrias.get() || geometria >= geometrias.get() + num) return -1;
    return int32_t(geometria - geometrias.get());
}

void ListaGeometriasEscenario::MarcaPoligonosCubiertos()
{
    for (int32_t i = 0; i < num; ++i) geometrias[i].MarcaPoligonosCubiertos();
}

void ListaGeometriasEscenario::Libera()
{
    geometrias.reset();
    num = 0;
    valida = 0;
}
