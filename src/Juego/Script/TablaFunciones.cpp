#include "Juego/Script/TablaFunciones.h"

#include <cmath>
#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Mapa/PosicionNombrada.h"
#include "Juego/Navegacion/MI_Mapa.h"
#include "Juego/Navegacion/RecorridoMapa.h"
#include "Juego/Script/ListaMiembros.h"
#include "Juego/Script/ListasValoresScript.h"
#include "Juego/Script/ServiciosScript.h"
#include "Juego/Script/ValoresScript.h"
#include "base/CompararTextos.h"
#include "data/Dificultad.h"

namespace {

// ---- Reading the arguments and writing the result ----

template <class T>
T* Escalar(ValorScript* v, int32_t tipo)
{
    return v != nullptr && v->GetTipo() == tipo ? static_cast<T*>(v->GetEscalar()) : nullptr;
}

int32_t Numero(const ArgumentosFuncion& a, int32_t i)
{
    const DatoNumero* d = Escalar<DatoNumero>(a.valores[i], TDS_NUMERO);
    return d != nullptr ? d->valor : 0;
}

bool Bool(const ArgumentosFuncion& a, int32_t i)
{
    const DatoBool* d = Escalar<DatoBool>(a.valores[i], TDS_BOOL);
    return d != nullptr && d->valor;
}

const char* Cadena(const ArgumentosFuncion& a, int32_t i)
{
    const DatoCadena* d = Escalar<DatoCadena>(a.valores[i], TDS_CADENA);
    return d != nullptr ? d->texto : "";
}

PosMundo Posicion(const ArgumentosFuncion& a, int32_t i)
{
    const DatoPosicion* d = Escalar<DatoPosicion>(a.valores[i], TDS_POSXYZESC);
    return d != nullptr ? d->posicion : PosMundo{};
}

PosicionNombrada* PosPredef(const ArgumentosFuncion& a, int32_t i)
{
    const DatoPosPredef* d = Escalar<DatoPosPredef>(a.valores[i], TDS_POSPREDEF);
    return d != nullptr ? d->posicion : nullptr;
}

Bicho* BichoDe(const ArgumentosFuncion& a, int32_t i)
{
    const DatoBicho* d = Escalar<DatoBicho>(a.valores[i], TDS_BICHO);
    return d != nullptr ? d->bicho : nullptr;
}

const MiembroScript& Miembro(const ArgumentosFuncion& a, int32_t i)
{
    static const MiembroScript ninguno;
    const DatoMiembro* d = Escalar<DatoMiembro>(a.valores[i], TDS_MIEMBRO);
    return d != nullptr ? d->miembro : ninguno;
}

const ListaValoresScript* Lista(const ArgumentosFuncion& a, int32_t i)
{
    return a.valores[i] != nullptr ? a.valores[i]->GetLista() : nullptr;
}

void PonNumero(ValorScript& r, int32_t n)
{
    if (auto* d = Escalar<DatoNumero>(&r, TDS_NUMERO)) d->valor = n;
}

void PonBool(ValorScript& r, bool b)
{
    if (auto* d = Escalar<DatoBool>(&r, TDS_BOOL)) d->valor = b;
}

void PonAngulo(ValorScript& r, uint32_t angulo)
{
    if (auto* d = Escalar<DatoAngulo>(&r, TDS_ANGULO)) d->valor = angulo;
}

void PonPosicion(ValorScript& r, const PosMundo& p)
{
    if (auto* d = Escalar<DatoPosicion>(&r, TDS_POSXYZESC)) d->posicion = p;
}

// At most 31 characters.
void PonCadena(ValorScript& r, const char* texto)
{
    auto* d = Escalar<DatoCadena>(&r, TDS_CADENA);
    if (d == nullptr) return;
    std::memset(d->texto, 0, sizeof d->texto);
    if (texto != nullptr) std::memcpy(d->texto, texto, strnlen(texto, sizeof d->texto - 1));
}

MiembroScript* MiembroResultado(ValorScript& r)
{
    auto* d = Escalar<DatoMiembro>(&r, TDS_MIEMBRO);
    return d != nullptr ? &d->miembro : nullptr;
}

PosMundo PosicionDeBicho(const Bicho* b)
{
    PosMundo p;
    if (b == nullptr) return p;
    p.x = b->GetPosicion().x;
    p.y = b->GetPosicion().y;
    p.z = b->GetPosicion().z;
    p.poligono = b->GetPoligono();
    return p;
}

bool PoligonoEnZona(const PoligonoMapa* p, int32_t zona)
{
    return p != nullptr && zona >= 0 && zona < 128 && ((p->zonas[zona >> 5] >> (zona & 31)) & 1u) != 0;
}

// The member's or creature's scenario is `escenario` and its floor carries zone `zona` of it.
bool EnZonaEscenario(int32_t escenarioPropio, const PoligonoMapa* suelo, int32_t zona, int32_t escenario)
{
    return suelo != nullptr && escenarioPropio == escenario && PoligonoEnZona(suelo, zona);
}

// ---- The handlers ----

void GetPosDisparo(const ArgumentosFuncion& a, ValorScript& r)
{
    const PosicionNombrada* p = PosPredef(a, 0);
    PonPosicion(r, p != nullptr ? p->GetPosicion() : PosMundo{});
}

// From position `inicio` (the start modulo the count) to the end, then from the first: the first
// position that is free (or occupied); the start when none is. -1 for an empty list.
void GetNumPosPredefLibreUOcupada(const ArgumentosFuncion& a, ValorScript& r)
{
    const ListaValoresScript* lista = Lista(a, 0);
    const int32_t cuenta = lista != nullptr ? lista->GetCuenta() : 0;
    if (cuenta == 0) {
        PonNumero(r, -1);
        return;
    }
    const bool libre = Bool(a, 1);
    const int32_t inicio = static_cast<int32_t>(static_cast<uint32_t>(Numero(a, 2)) % static_cast<uint32_t>(cuenta));
    for (int32_t k = 0; k < cuenta; ++k) {
        const int32_t i = (inicio + k) % cuenta;
        const auto* d = Escalar<DatoPosPredef>(lista->GetElemento(i, true), TDS_POSPREDEF);
        if (d == nullptr || d->posicion == nullptr) continue;
        if ((d->posicion->ocupante == nullptr) == libre) {
            PonNumero(r, i);
            return;
        }
    }
    PonNumero(r, inicio);
}

void GetOcupantePosPredef(const ArgumentosFuncion& a, ValorScript& r)
{
    MiembroScript* m = MiembroResultado(r);
    const PosicionNombrada* p = PosPredef(a, 0);
    if (m == nullptr) return;
    if (p != nullptr && p->ocupante != nullptr)
        m->SetBicho(p->ocupante);
    else
        m->Limpia();
}

void GetNumGrupo(const ArgumentosFuncion& a, ValorScript& r) { PonNumero(r, BuscaGrupoScriptPorNombre(Cadena(a, 0))); }

void GetNumScript(const ArgumentosFuncion& a, ValorScript& r)
{
    PonNumero(r, BuscaScriptGrupoScript(Numero(a, 0), Cadena(a, 1)));
}

void GetGrupoDeMiembro(const ArgumentosFuncion& a, ValorScript& r)
{
    const EntidadReferenciable* e = Miembro(a, 0).GetEntidad();
    int32_t grupo = -1;
    const int32_t n = e != nullptr ? GetNumGruposScript() : 0;
    for (int32_t g = 0; g < n && grupo < 0; ++g) {
        const ListaMiembros* l = GetMiembrosGrupoScript(g);
        if (l != nullptr && l->Busca(e) >= 0) grupo = g;
    }
    PonNumero(r, grupo);
}

void GetAnguloEntrePos(const ArgumentosFuncion& a, ValorScript& r)
{
    const PosMundo p0 = Posicion(a, 0), p1 = Posicion(a, 1);
    PonAngulo(r, AnguloEntrePuntos(p0.x, p0.y, p1.x, p1.y));
}

void GetAnguloEntreMiembros(const ArgumentosFuncion& a, ValorScript& r)
{
    const PosMundo p0 = Miembro(a, 0).GetPos(), p1 = Miembro(a, 1).GetPos();
    PonAngulo(r, AnguloEntrePuntos(p0.x, p0.y, p1.x, p1.y));
}

void GetPosBicho(const ArgumentosFuncion& a, ValorScript& r) { PonPosicion(r, PosicionDeBicho(BichoDe(a, 0))); }

void GetPosMiembro(const ArgumentosFuncion& a, ValorScript& r) { PonPosicion(r, Miembro(a, 0).GetPos()); }

// The group's living member nearest to the member; none without the group or a living member.
void GetMiembroMasCercanoAMiembro(const ArgumentosFuncion& a, ValorScript& r)
{
    MiembroScript* m = MiembroResultado(r);
    if (m == nullptr) return;
    const ListaMiembros* l = GetMiembrosGrupoScript(Numero(a, 0));
    const RegistroMiembro* cercano = l != nullptr ? l->MasCercanoAPos(Miembro(a, 1).GetPos()) : nullptr;
    if (cercano != nullptr)
        *m = static_cast<const MiembroScript&>(*cercano);
    else
        m->Limpia();
}

// Among the points in the member's scenario, the index of the nearest; 0 when none is there.
void GetNPosMasCercanaAMiembro(const ArgumentosFuncion& a, ValorScript& r)
{
    const MiembroScript& m = Miembro(a, 0);
    const ListaValoresScript* lista = Lista(a, 1);
    const PosMundo yo = m.GetPos();
    const int32_t escenario = m.GetNumEscenario();
    int32_t mejor = -1;
    float mejorDistancia = 0.0f;
    for (int32_t i = 0; lista != nullptr && i < lista->GetCuenta(); ++i) {
        const auto* d = Escalar<DatoPosicion>(lista->GetElemento(i, true), TDS_POSXYZESC);
        if (d == nullptr || d->posicion.poligono == nullptr ||
            GetIndiceEscenarioPoligono(d->posicion.poligono) != escenario)
            continue;
        const float dx = d->posicion.x - yo.x, dy = d->posicion.y - yo.y, dz = d->posicion.z - yo.z;
        const float distancia = dx * dx + dy * dy + dz * dz;
        if (mejor < 0 || distancia < mejorDistancia) {
            mejor = i;
            mejorDistancia = distancia;
        }
    }
    PonNumero(r, mejor < 0 ? 0 : mejor);
}

void GetNumEscenario(const ArgumentosFuncion& a, ValorScript& r) { PonNumero(r, GetNumEscenarioMundo(Cadena(a, 0))); }

// An empty name for a scenario out of range.
void GetNombreEscenario(const ArgumentosFuncion& a, ValorScript& r)
{
    PonCadena(r, GetNombreEscenarioMundo(Numero(a, 0)));
}

void GetNumEscenarioPos(const ArgumentosFuncion& a, ValorScript& r)
{
    PonNumero(r, GetIndiceEscenarioPoligono(Posicion(a, 0).poligono));
}

// -1 for a scenario out of range as for a zone it does not have.
void GetNumZona(const ArgumentosFuncion& a, ValorScript& r)
{
    const GeometriaEscenario* g = GetGeometriaEscenarioMundoEnCurso(Numero(a, 1));
    PonNumero(r, g != nullptr ? g->BuscaIndiceZona(Cadena(a, 0)) : -1);
}

void IsMiembroEnZona(const ArgumentosFuncion& a, ValorScript& r)
{
    const MiembroScript& m = Miembro(a, 0);
    PonBool(r, EnZonaEscenario(m.GetNumEscenario(), m.GetSector(), Numero(a, 1), Numero(a, 2)));
}

void IsBichoEnZona(const ArgumentosFuncion& a, ValorScript& r)
{
    const Bicho* b = BichoDe(a, 0);
    PonBool(r, b != nullptr && EnZonaEscenario(b->GetEscenario(), b->GetPoligono(), Numero(a, 1), Numero(a, 2)));
}

void IsBichoEnZonaInt(const ArgumentosFuncion& a, ValorScript& r)
{
    PonBool(r, IsBichoEnZonaMapa(BichoDe(a, 0), BuscaZonaIntendencia(Cadena(a, 1))));
}

// The member is in the group, has a script state that takes scripts and is operative; false for a
// group that does not exist.
void EstaDisponibleParaScript(const ArgumentosFuncion& a, ValorScript& r)
{
    const ListaMiembros* l = GetMiembrosGrupoScript(Numero(a, 1));
    PonBool(r, l != nullptr && l->IsActivo(l->Busca(Miembro(a, 0).GetEntidad())));
}

// 0 for a member that holds no reserved position.
void GetAngPosPredefMiembro(const ArgumentosFuncion& a, ValorScript& r)
{
    const PosicionNombrada* p = Miembro(a, 0).GetPosPredefReservada();
    PonAngulo(r, p != nullptr ? p->angulo : 0);
}

void GetAngMiembro(const ArgumentosFuncion& a, ValorScript& r) { PonAngulo(r, Miembro(a, 0).GetAngulo()); }

void GetIndiceCadena(const ArgumentosFuncion& a, ValorScript& r)
{
    const char* buscada = Cadena(a, 0);
    const ListaValoresScript* lista = Lista(a, 1);
    int32_t indice = -1;
    for (int32_t i = 0; lista != nullptr && i < lista->GetCuenta() && indice < 0; ++i) {
        const auto* d = Escalar<DatoCadena>(lista->GetElemento(i, true), TDS_CADENA);
        if (d != nullptr && IgualesSinMayusculas(d->texto, buscada)) indice = i;
    }
    PonNumero(r, indice);
}

void EstaMiembroEnZonaIntSz(const ArgumentosFuncion& a, ValorScript& r)
{
    PonBool(r, Miembro(a, 0).IsEnZonaMapa(BuscaZonaIntendencia(Cadena(a, 1))));
}

// The element count of a list; 1 for a single value.
void GetLongLista(const ArgumentosFuncion& a, ValorScript& r)
{
    const ListaValoresScript* lista = Lista(a, 0);
    PonNumero(r, lista != nullptr ? lista->GetCuenta() : 1);
}

void GetPosPredefMiembro(const ArgumentosFuncion& a, ValorScript& r)
{
    if (auto* d = Escalar<DatoPosPredef>(&r, TDS_POSPREDEF)) d->posicion = Miembro(a, 0).GetPosPredefReservada();
}

void GetTokenNodoInvasionMasCercano(const ArgumentosFuncion& a, ValorScript& r)
{
    const PosMundo p = Posicion(a, 0);
    const MI_Mapa* mapa = GetMapaInvasionMundoEnCurso();
    const char* nodo = mapa != nullptr ? mapa->BuscaNodoCercano(Vector3D{p.x, p.y, p.z}, p.poligono) : nullptr;
    PonCadena(r, nodo != nullptr ? nodo : "NULL");
}

void GetDificultad(const ArgumentosFuncion&, ValorScript& r) { PonNumero(r, GetDificultadDatos()); }

// ---- The table ----

AridadScript Aridad(std::initializer_list<int32_t> tipos, int32_t opcionales = 0, const char* porDefecto = nullptr)
{
    AridadScript a;
    for (int32_t t : tipos) a.tipos[a.numOperandos++] = t;
    a.numOpcionales = opcionales;
    a.porDefecto = porDefecto;
    return a;
}

AridadScript AridadLibreUOcupada()
{
    AridadScript a = Aridad({TDS_LISTA_POSPREDEF, TDS_BOOL, TDS_NUMERO}, 2, "( LIBRE 0 )");
    a.palabrasBool[1] = {"LIBRE", "OCUPADA"};
    return a;
}

const DescriptorFuncion* Tabla()
{
    static const DescriptorFuncion filas[NUM_FUNCIONES_SCRIPT] = {
        {FUN_GET_POS_DISPARO, "GetPosDisparo", Aridad({TDS_POSPREDEF}), TDS_POSXYZESC, &GetPosDisparo},
        {FUN_GET_NUM_POSPREDEF_LIBRE_U_OCUPADA, "GetNumPosPredefLibreUOcupada", AridadLibreUOcupada(), TDS_NUMERO,
         &GetNumPosPredefLibreUOcupada},
        {FUN_GET_OCUPANTE_POSPREDEF, "GetOcupantePosPredef", Aridad({TDS_POSPREDEF}), TDS_MIEMBRO,
         &GetOcupantePosPredef},
        {FUN_GET_NUM_GRUPO, "GetNumGrupo", Aridad({TDS_CADENA}), TDS_NUMERO, &GetNumGrupo},
        {FUN_GET_NUM_SCRIPT, "GetNumScript", Aridad({TDS_NUMERO, TDS_CADENA}), TDS_NUMERO, &GetNumScript},
        {FUN_GET_GRUPO_DE_MIEMBRO, "GetGrupoDeMiembro", Aridad({TDS_MIEMBRO}), TDS_NUMERO, &GetGrupoDeMiembro},
        {FUN_GET_ANGULO_ENTRE_POS, "GetAnguloEntrePos", Aridad({TDS_POSXYZESC, TDS_POSXYZESC}), TDS_ANGULO,
         &GetAnguloEntrePos},
        {FUN_GET_ANGULO_ENTRE_MIEMBROS, "GetAnguloEntreMiembros", Aridad({TDS_MIEMBRO, TDS_MIEMBRO}), TDS_ANGULO,
         &GetAnguloEntreMiembros},
        {FUN_GET_POS_BICHO, "GetPosBicho", Aridad({TDS_BICHO}), TDS_POSXYZESC, &GetPosBicho},
        {FUN_GET_POS_MIEMBRO, "GetPosMiembro", Aridad({TDS_MIEMBRO}), TDS_POSXYZESC, &GetPosMiembro},
        {FUN_GET_MIEMBRO_MAS_CERCANO_A_MIEMBRO, "GetMiembroMasCercanoAMiembro", Aridad({TDS_NUMERO, TDS_MIEMBRO}),
         TDS_MIEMBRO, &GetMiembroMasCercanoAMiembro},
        {FUN_GET_N_POS_MAS_CERCANA_A_MIEMBRO, "GetNPosMasCercanaAMiembro", Aridad({TDS_MIEMBRO, TDS_LISTA_POSXYZESC}),
         TDS_NUMERO, &GetNPosMasCercanaAMiembro},
        {FUN_GET_NUM_ESCENARIO, "GetNumEscenario", Aridad({TDS_CADENA}), TDS_NUMERO, &GetNumEscenario},
        {FUN_GET_NOMBRE_ESCENARIO, "GetNombreEscenario", Aridad({TDS_NUMERO}), TDS_CADENA, &GetNombreEscenario},
        {FUN_GET_NUM_ESCENARIO_POS, "GetNumEscenarioPos", Aridad({TDS_POSXYZESC}), TDS_NUMERO, &GetNumEscenarioPos},
        {FUN_GET_NUM_ZONA, "GetNumZona", Aridad({TDS_CADENA, TDS_NUMERO}), TDS_NUMERO, &GetNumZona},
        {FUN_IS_MIEMBRO_EN_ZONA, "IsMiembroEnZona", Aridad({TDS_MIEMBRO, TDS_NUMERO, TDS_NUMERO}), TDS_BOOL,
         &IsMiembroEnZona},
        {FUN_IS_BICHO_EN_ZONA, "IsBichoEnZona", Aridad({TDS_BICHO, TDS_NUMERO, TDS_NUMERO}), TDS_BOOL, &IsBichoEnZona},
        {FUN_IS_BICHO_EN_ZONA_INT, "IsBichoEnZonaInt", Aridad({TDS_BICHO, TDS_CADENA}), TDS_BOOL, &IsBichoEnZonaInt},
        {FUN_ESTA_DISPONIBLE_PARA_SCRIPT, "EstaDisponibleParaScript", Aridad({TDS_MIEMBRO, TDS_NUMERO}), TDS_BOOL,
         &EstaDisponibleParaScript},
        {FUN_GET_ANG_POSPREDEF_MIEMBRO, "GetAngPosPredefMiembro", Aridad({TDS_MIEMBRO}), TDS_ANGULO,
         &GetAngPosPredefMiembro},
        {FUN_GET_ANG_MIEMBRO, "GetAngMiembro", Aridad({TDS_MIEMBRO}), TDS_ANGULO, &GetAngMiembro},
        // The element count of its argument, as its name says (sharing the member angle's row would
        // give an angle).
        {FUN_GET_CANT_ELEMENTOS_LISTA, "GetCantElementosLista", Aridad({TDS_CUALQUIERA}), TDS_NUMERO, &GetLongLista},
        {FUN_GET_INDICE_CADENA, "GetIndiceCadena", Aridad({TDS_CADENA, TDS_LISTA_CADENA}), TDS_NUMERO,
         &GetIndiceCadena},
        {FUN_ESTA_MIEMBRO_EN_ZONA_INT_SZ, "EstaMiembroEnZonaIntSz", Aridad({TDS_MIEMBRO, TDS_CADENA}), TDS_BOOL,
         &EstaMiembroEnZonaIntSz},
        {FUN_GET_LONG_LISTA, "GetLongLista", Aridad({TDS_CUALQUIERA}), TDS_NUMERO, &GetLongLista},
        {FUN_GET_POSPREDEF_MIEMBRO, "GetPosPredefMiembro", Aridad({TDS_MIEMBRO}), TDS_POSPREDEF, &GetPosPredefMiembro},
        {FUN_GET_TOKEN_NODO_INVASION_MAS_CERCANO, "GetTokenNodoInvasionMasCercano", Aridad({TDS_POSXYZESC}), TDS_CADENA,
         &GetTokenNodoInvasionMasCercano},
        {FUN_GET_DIFICULTAD, "GetDificultad", Aridad({TDS_NUMERO}), TDS_NUMERO, &GetDificultad},
    };
    return filas;
}

}  // namespace

uint32_t AnguloEntrePuntos(float x0, float y0, float x1, float y1)
{
    constexpr double ESCALA = 683565256.5544953;  // 2^31 / 3.1415927410125737
    const double radianes = std::atan2(static_cast<double>(y1) - y0, static_cast<double>(x1) - x0);
    return static_cast<uint32_t>(static_cast<int32_t>(radianes * ESCALA));
}

const DescriptorFuncion* TablaFunciones::GetDescriptor(int32_t id)
{
    return id >= 0 && id < NUM_FUNCIONES_SCRIPT ? &Tabla()[id] : nullptr;
}

const char* TablaFunciones::GetNombreFuncion(int32_t id)
{
    if (id == -1) return "INDEFINIDO";
    const DescriptorFuncion* d = GetDescriptor(id);
    return d != nullptr ? d->nombre : "DESCONOCIDO";
}

int32_t TablaFunciones::Busca(const char* nombre)
{
    if (nombre == nullptr) return -1;
    for (int32_t id = 0; id < NUM_FUNCIONES_SCRIPT; ++id)
        if (IgualesSinMayusculas(Tabla()[id].nombre, nombre)) return id;
    return -1;
}

int32_t TablaFunciones::GetTipoResultado(int32_t id)
{
    const DescriptorFuncion* d = GetDescriptor(id);
    return d != nullptr ? d->tipoResultado : TDS_INDEFINIDO;
}

const AridadScript* TablaFunciones::GetAridad(int32_t id)
{
    const DescriptorFuncion* d = GetDescriptor(id);
    return d != nullptr ? &d->aridad : nullptr;
}

int32_t TablaFunciones::Evalua(int32_t id, ListaOperandos& argumentos, VariablesScript* variables,
                               ValorScript& resultado)
{
    const DescriptorFuncion* d = GetDescriptor(id);
    if (d == nullptr || !IsTipoEscalar(d->tipoResultado)) return 1;
    ArgumentosFuncion a;
    a.cuenta = argumentos.GetCuenta();
    if (a.cuenta > MAX_OPERANDOS_SCRIPT) return 1;
    for (int32_t i = 0; i < a.cuenta; ++i)
        if ((a.valores[i] = argumentos.GetValor(i, variables)) == nullptr) return 1;
    if (resultado.SetTipo(d->tipoResultado) != 0) return 1;
    d->manejador(a, resultado);
    return 0;
}

TablaFunciones& GetTablaFunciones()
{
    static TablaFunciones tabla;
    return tabla;
}
