#include "EngineGrafico/Escena/GEBloquesVista.h"

#include <algorithm>
#include <new>

void GEBloqueVista::Reinicia()
{
    imagen = nullptr;
    valores[0] = valores[1] = valores[2] = 0;
    posicion[0] = posicion[1] = 0.0f;
    valido = false;
}

void GEBloqueVista::Inicia(GEImagen* im, const uint32_t v[3], const float p[2])
{
    for (int i = 0; i < 3; ++i) valores[i] = v[i];
    posicion[0] = p[0];
    posicion[1] = p[1];
    imagen = im;
    valido = im != nullptr;
}

void GEBloquesVista::Libera()
{
    listas.clear();
    bloques.clear();
    libreria.Libera();
    listo = false;
}

bool GEBloquesVista::Crea(int32_t vistas, int32_t numBloques)
{
    listas.clear();
    bloques.clear();
    if (vistas < 0 || numBloques < 0) return false;
    try {
        listas.resize(size_t(vistas));
        bloques.resize(size_t(numBloques));
    } catch (const std::bad_alloc&) {
        listas.clear();
        bloques.clear();
        return false;
    }
    return true;
}

GEElementoVista* GEBloquesVista::GetElemento(uint32_t indice) const
{
    if (indice < bloques.size()) return const_cast<GEBloqueVista*>(&bloques[indice]);
    const uint64_t resto = uint64_t(indice) - bloques.size();
    return resto < elementos.size() ? elementos[size_t(resto)] : nullptr;
}

const std::vector<GEBloquesVista::Listado>* GEBloquesVista::GetLista(int32_t vista) const
{
    return vista >= 0 && vista < GetNumVistas() ? &listas[size_t(vista)] : nullptr;
}

bool GEBloquesVista::AnadeAVista(uint32_t indice, int32_t vista, uint8_t marca)
{
    return AnadeAVista(GetElemento(indice), vista, marca);
}

bool GEBloquesVista::AnadeAVista(GEElementoVista* e, int32_t vista, uint8_t marca)
{
    if (!listo || e == nullptr || vista < 0 || vista >= GetNumVistas()) return false;
    std::vector<Listado>& l = listas[size_t(vista)];
    if (std::any_of(l.begin(), l.end(), [e](const Listado& x) { return x.elemento == e; })) return true;
    l.push_back({e, marca});
    return true;
}

bool GEBloquesVista::QuitaDeVista(uint32_t indice, int32_t vista) { return QuitaDeVista(GetElemento(indice), vista); }

bool GEBloquesVista::QuitaDeVista(GEElementoVista* e, int32_t vista)
{
    if (!listo || e == nullptr || vista < 0 || vista >= GetNumVistas()) return false;
    std::vector<Listado>& l = listas[size_t(vista)];
    l.erase(std::remove_if(l.begin(), l.end(), [e](const Listado& x) { return x.elemento == e; }), l.end());
    return true;
}

bool GEBloquesVista::QuitaMarcadosDeVista(int32_t vista)
{
    if (!listo || vista < 0 || vista >= GetNumVistas()) return false;
    std::vector<Listado>& l = listas[size_t(vista)];
    l.erase(std::remove_if(l.begin(), l.end(), [](const Listado& x) { return x.marca != 0; }), l.end());
    return true;
}
