#include "Juego/Geometria/ListaGeometriasEscenario.h"

#include <cstring>
#include <new>

int32_t ListaGeometriasEscenario::Asigna(int32_t n, std::unique_ptr<GeometriaEscenario[]> geometrias)
{
    Libera();
    if (n < 0) return 1;
    if (!geometrias) geometrias.reset(new (std::nothrow) GeometriaEscenario[size_t(n)]);
    if (!geometrias) return 1;
    geometrias_ = std::move(geometrias);
    num_ = n;
    for (int32_t i = 0; i < num_; ++i) geometrias_[i].lista = this;
    valida = 1;
    return 0;
}

GeometriaEscenario* ListaGeometriasEscenario::GetGeometria(int32_t i) const
{
    return i >= 0 && i < num_ ? &geometrias_[i] : nullptr;
}

GeometriaEscenario* ListaGeometriasEscenario::BuscaPorNombre(const char* nombre) const
{
    if (!nombre) return nullptr;
    for (int32_t i = 0; i < num_; ++i)
        if (std::strcmp(geometrias_[i].nombre, nombre) == 0) return &geometrias_[i];
    return nullptr;
}

int32_t ListaGeometriasEscenario::GetIndice(const GeometriaEscenario* geometria) const
{
    if (!geometria || !geometrias_ || geometria < geometrias_.get() || geometria >= geometrias_.get() + num_) return -1;
    return int32_t(geometria - geometrias_.get());
}

void ListaGeometriasEscenario::MarcaPoligonosCubiertos()
{
    for (int32_t i = 0; i < num_; ++i) geometrias_[i].MarcaPoligonosCubiertos();
}

void ListaGeometriasEscenario::Libera()
{
    geometrias_.reset();
    num_ = 0;
    valida = 0;
}
