#include "Juego/Animadores/BibliotecaRepresentaciones.h"

#include "EngineGrafico/Grafico2D/GEConjuntoLibrerias.h"
#include "EngineGrafico/Objetos3D/GEDirectorioAnims.h"
#include "Juego/Animadores/LecturaAnimacion.h"
#include "Juego/Animadores/Representacion.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "data/ParGlobal.h"

const SustitucionAni TablaSustitucionAni[6] = {
    {"JAPOFUS.ANI", "ALEFUS.ANI"}, {"JAPOMOCH.ANI", "ALECABO.ANI"},  {"OFIJAPO.ANI", "ALEOFI.ANI"},
    {"JAPO.ANI", "ALEMET.ANI"},    {"JAPOVIGIA.ANI", "ALECABO.ANI"}, {"JAPOMOCHFUS.ANI", "ALEFUS.ANI"},
};

namespace {

// The option's index, looked up once per parameter table.
bool OpcionSinJaponeses()
{
    static const ParGlobal* tabla = nullptr;
    static int32_t indice = -1;
    if (g_ParGlobal == nullptr) return false;
    if (tabla != g_ParGlobal) {
        tabla = g_ParGlobal;
        indice = g_ParGlobal->BuscaDato(BibliotecaRepresentaciones::kParametroSinJaponeses);
    }
    return g_ParGlobal->GetDatoInt(indice, 0) != 0;
}

}  // namespace

BibliotecaRepresentaciones::BibliotecaRepresentaciones() = default;

BibliotecaRepresentaciones::~BibliotecaRepresentaciones()
{
    inicializada = 1;
    Vacia();
}

int32_t BibliotecaRepresentaciones::Inicializa()
{
    Vacia();
    sinJaponeses = OpcionSinJaponeses() ? 1 : 0;
    librerias = std::make_unique<GEConjuntoLibrerias>();
    librerias->Inicializa();
    inicializada = 1;
    return 0;
}

void BibliotecaRepresentaciones::Vacia()
{
    if (inicializada != 0) {
        representaciones.VaciaLiberando();
        sinEnlazar.clear();
        librerias.reset();
        inicializada = 0;
    }
    representaciones.Vacia();
}

const char* BibliotecaRepresentaciones::TraduceNombre(const char* nombre) const
{
    if (sinJaponeses == 0 || nombre == nullptr) return nombre;
    for (const SustitucionAni& s : TablaSustitucionAni)
        if (IgualesSinCaso(s.pedido, nombre)) return s.cargado;
    return nombre;
}

GEDirectorioAnims* BibliotecaRepresentaciones::GetDirectorioAnims() const
{
    if (directorio != nullptr) return directorio;
    return GetDirectorioAnimsMundoEnCurso();
}

void BibliotecaRepresentaciones::Enlaza()
{
    while (!sinEnlazar.empty() && representaciones.Anade(sinEnlazar.front().get())) {
        sinEnlazar.front().release();
        sinEnlazar.erase(sinEnlazar.begin());
    }
}

Representacion* BibliotecaRepresentaciones::Busca(const char* nombre)
{
    Enlaza();
    for (NodoAnillo* n = representaciones.GetPrimero(); n != representaciones.GetCabeza(); n = n->siguiente) {
        Representacion* r = CLista<Representacion*>::Valor(n);
        if (IgualesSinCaso(r->GetNombre(), nombre)) return r;
    }
    for (const std::unique_ptr<Representacion>& r : sinEnlazar)
        if (IgualesSinCaso(r->GetNombre(), nombre)) return r.get();
    return nullptr;
}

Representacion* BibliotecaRepresentaciones::GetRepresentacion(const char* pedido)
{
    const char* nombre = TraduceNombre(pedido);
    if (nombre == nullptr) return nullptr;
    if (Representacion* r = Busca(nombre)) return r;
    auto nueva = std::make_unique<Representacion>();
    if (nueva->Carga(this, nombre) != 0) return nullptr;
    Representacion* r = nueva.get();
    if (representaciones.Anade(r))
        nueva.release();
    else
        sinEnlazar.push_back(std::move(nueva));
    return r;
}
