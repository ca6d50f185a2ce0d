#include "Juego/Mundo/MundoGrabaGancho.h"

#include <cstring>
#include <new>

#include "Juego/Armas/ObjetoEfecto.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Ente.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/PathTool.h"
#include "Juego/Mapa/Area.h"
#include "Juego/Mapa/PosicionNombrada.h"
#include "Juego/Mapa/ParedGolpeableDatos.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Motores/BancoRutas.h"
#include "Juego/Mundo/CarasMiembrosMundo.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Armas/ServiciosEfectosMundo.h"
#include "Juego/Registros/Registros.h"

const char* GanchoGrabaMundo::NombreBicho(const Bicho* b) { return b ? b->GetNombre() : nullptr; }
Bicho* GanchoGrabaMundo::BuscaBicho(const char* nombre) { return mundo.BuscaBicho(nombre); }
const char* GanchoGrabaMundo::NombreEnte(const Ente* e) { return e ? e->GetNombre() : nullptr; }
Ente* GanchoGrabaMundo::BuscaEnte(const char* nombre) { return mundo.BuscaEnte(nombre); }

const char* GanchoGrabaMundo::NombreArea(const Area* a) { return a ? a->nombre : nullptr; }
Area* GanchoGrabaMundo::BuscaArea(const char* nombre)
{
    if (!nombre || !nombre[0]) return nullptr;
    for (NodoAnillo* n = mundo.ObjetosEscena().GetAreas().GetPrimero();
         n != mundo.ObjetosEscena().GetAreas().GetCabeza(); n = n->siguiente)
        if (Area* a = CLista<Area*>::Valor(n); a && std::strcmp(a->nombre, nombre) == 0) return a;
    return nullptr;
}

const char* GanchoGrabaMundo::NombrePosicion(const PosicionNombrada* p) { return p ? p->nombre : nullptr; }
PosicionNombrada* GanchoGrabaMundo::BuscaPosicion(const char* nombre)
{
    if (!nombre || !nombre[0] || !mundo.Gestores().GetBancoPosiciones()) return nullptr;
    return dynamic_cast<PosicionNombrada*>(mundo.Gestores().GetBancoPosiciones()->BuscaPosicion(nombre));
}

const char* GanchoGrabaMundo::NombreRuta(const Ruta* r) { return r ? r->GetNombre() : nullptr; }
Ruta* GanchoGrabaMundo::BuscaRuta(const char* nombre)
{
    Intendencia* intendencia = mundo.Gestores().GetIntendencia().get();
    return intendencia && nombre ? intendencia->GetRutas().BuscaRuta(nombre) : nullptr;
}

const char* GanchoGrabaMundo::NombreCable(const Cable* c)
{
    CaraObjetosMundo* cara = GetCaraObjetosMundo();
    return c && cara ? cara->GetNombreCable(c) : nullptr;
}
Cable* GanchoGrabaMundo::BuscaCable(const char* nombre) { return mundo.BuscaCable(nombre); }
const char* GanchoGrabaMundo::NombreParedGolpeable(const ParedGolpeableDatos* p)
{
    return p ? p->GetNombre() : nullptr;
}
ParedGolpeableDatos* GanchoGrabaMundo::BuscaParedGolpeable(const char* nombre)
{
    return mundo.BuscaParedGolpeable(nombre);
}

// An ente and a bicho are linked by name: the bicho an ente stands for bears the ente's name.
Bicho* GanchoGrabaMundo::BichoDeEnte(const Ente* e) { return e ? mundo.BuscaBicho(e->GetNombre()) : nullptr; }
Ente* GanchoGrabaMundo::GetEnteDeBicho(const Bicho* b) { return b ? mundo.BuscaEnte(b->GetNombre()) : nullptr; }
Ente* GanchoGrabaMundo::EnteAdjuntoDeBicho(Bicho* b) { return GetEnteDeBicho(b); }
Bicho* GanchoGrabaMundo::BichoDeDummy(const Dummy* d)
{
    InterfazEntidadesMundo* e = mundo.GetEntidades();
    return d && e ? e->GetDueno(d) : nullptr;
}
Dummy* GanchoGrabaMundo::GetDummyDeBicho(const Bicho* b) { return b ? mundo.BuscaDummyDeBicho(b) : nullptr; }

int32_t GanchoGrabaMundo::ClaveObjetoEfecto(const ObjetoEfecto* o) { return o ? o->GetId() : -1; }
ObjetoEfecto* GanchoGrabaMundo::BuscaObjetoEfecto(int32_t clave) { return mundo.BuscaObjetoEfecto(clave); }
int32_t GanchoGrabaMundo::GetIndiceRuido(const Ruido* r)
{
    return r && mundo.Gestores().GetGestorRuidos() ? mundo.Gestores().GetGestorRuidos()->GetIndice(r) : -1;
}
Ruido* GanchoGrabaMundo::GetRuidoPorIndice(int32_t indice)
{
    return mundo.Gestores().GetGestorRuidos() ? mundo.Gestores().GetGestorRuidos()->GetRuidoPorIndice(indice) : nullptr;
}
int32_t GanchoGrabaMundo::ClaveDescripcionFachada(const DescripcionFachada* d)
{
    CaraObjetosMundo* cara = GetCaraObjetosMundo();
    return d && cara ? cara->GetIdFachada(d) : -1;
}
DescripcionFachada* GanchoGrabaMundo::BuscaDescripcionFachada(int32_t clave)
{
    return mundo.BuscaDescripcionFachada(clave);
}
int32_t GanchoGrabaMundo::ClaveCableDinamico(const CableDinamico* c)
{
    return c ? GetServiciosEfectosMundo().GetClaveCable(c) : -1;
}
CableDinamico* GanchoGrabaMundo::BuscaCableDinamico(int32_t clave) { return mundo.BuscaCableDinamico(clave); }

bool GanchoGrabaMundo::IndicesPoligono(const PoligonoMapa* p, int32_t& poligono, int32_t& escena)
{
    poligono = escena = -1;
    if (!mundo.Gestores().GetGeometrias()) return false;
    if (!p) return true;
    poligono = p->indice;
    escena = p->geometria ? mundo.Gestores().GetGeometrias()->GetIndice(p->geometria) : -1;
    return true;
}

PoligonoMapa* GanchoGrabaMundo::BuscaPoligono(int32_t escena, int32_t poligono)
{
    GeometriaEscenario* g =
        mundo.Gestores().GetGeometrias() ? mundo.Gestores().GetGeometrias()->GetGeometria(escena) : nullptr;
    if (!g || poligono < 0 || uint32_t(poligono) >= g->GetNumPoligonosTotal()) return nullptr;
    return g->GetPoligonoPorIndice(poligono);
}

PoligonoMapa* GanchoGrabaMundo::DuenoTramo(const TramoPoligono* t, int32_t& indice)
{
    indice = -1;
    PoligonoMapa* p = t ? t->poligono : nullptr;
    if (!p || !p->tramos || t < p->tramos || t >= p->tramos + p->numTramos) return nullptr;
    indice = int32_t(t - p->tramos);
    return p;
}

TramoPoligono* GanchoGrabaMundo::GetTramo(PoligonoMapa* dueno, int32_t indice)
{
    if (!dueno || !dueno->tramos || indice < 0 || indice >= dueno->numTramos) return nullptr;
    return &dueno->tramos[indice];
}

Bicho* GanchoGrabaMundo::CreaBicho() { return new (std::nothrow) Bicho; }
Ente* GanchoGrabaMundo::CreaEntePorNombre(const char* clase)
{
    return clase && clase[0] ? RegistroEnte::CreaPorNombre(clase) : nullptr;
}

Referenciable* GanchoGrabaMundo::ReferenciableDeBicho(Bicho* b) { return b; }
Bicho* GanchoGrabaMundo::BichoDeReferenciable(Referenciable* r) { return dynamic_cast<Bicho*>(r); }
Referenciable* GanchoGrabaMundo::ReferenciableDeEnte(Ente* e) { return e; }
Ente* GanchoGrabaMundo::EnteDeReferenciable(Referenciable* r) { return dynamic_cast<Ente*>(r); }

int32_t GanchoGrabaMundo::GetIndicePathTool(const PathTool* p) { return ::GetIndicePathTool(p); }

PathTool* GanchoGrabaMundo::GetPathTool(int32_t indice) { return ::GetPathTool(indice); }
