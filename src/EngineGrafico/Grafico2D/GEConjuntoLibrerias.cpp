#include "EngineGrafico/Grafico2D/GEConjuntoLibrerias.h"

#include <string>

namespace {
bool MismoFichero(const std::string& a, const char* b)
{
    if (a.size() != std::char_traits<char>::length(b)) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}
}  // namespace

int32_t GEConjuntoLibrerias::Inicializa()
{
    if (activo) entradas.clear();
    activo = true;
    return 0;
}

GELibreriaGrafica* GEConjuntoLibrerias::AnadeLibreria(const char* nombre)
{
    if (nombre == nullptr) return nullptr;
    for (const Entrada& e : entradas)
        if (MismoFichero(e.nombre, nombre)) return e.libreria.get();
    auto libreria = std::make_unique<GELibreriaGrafica>();
    if (libreria->Carga(nombre) != 0) return nullptr;
    entradas.push_back({std::move(libreria), nombre});
    return entradas.back().libreria.get();
}

GEImagen* GEConjuntoLibrerias::BuscaImagen(const char* nombre) const
{
    for (const Entrada& e : entradas)
        if (GEImagen* imagen = e.libreria->BuscaImagen(nombre)) return imagen;
    return nullptr;
}

void GEConjuntoLibrerias::Libera()
{
    // Every library listed was loaded by the set, so it is deleted whether or not the set was
    // initialised (letting it go would leak it).
    entradas.clear();
    activo = false;
}

void GEConjuntoLibrerias::LiberaTodas()
{
    if (!activo) return;
    entradas.clear();
    activo = false;
}
