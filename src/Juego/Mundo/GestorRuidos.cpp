// The noise manager: the table, making and ending noises, and the per-tick step.
#include "Juego/Mundo/GestorRuidos.h"

#include <new>

#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Mundo/Mundo.h"
#include "base/CPoolMemoria.h"

namespace {
constexpr uint32_t C(const char (&c)[5]) { return CodigoCuatro(c); }
}  // namespace

FilaRuido TablaRuidos[NUM_FILAS_RUIDO] = {
    {C("REAC"), 0, 1e8f, -1, 0}, {C("DECO"), 6, 250, -1, 1}, {C("VMUE"), 7, 250, 1, 0},  {C("VVEH"), 0, 600, -1, 0},
    {C("PING"), 9, 80, 1, 0},    {C("MATA"), 0, 80, 1, 0},   {C("ALTO"), 11, 80, 1, 0},  {C("ALAR"), 5, 800, 1, 0},
    {C("DISP"), 1, 600, 1, 0},   {C("PIST"), 1, 600, 1, 0},  {C("TANK"), 2, 1600, 1, 0}, {C("CANI"), 2, 800, 1, 0},
    {C("METE"), 2, 800, 1, 0},   {C("METP"), 2, 800, 1, 0},  {C("FOGU"), 3, 600, 1, 0},  {C("CACU"), 12, 100, 1, 1},
    {C("EXPL"), 8, 600, 1, 0},   {C("SAHI"), 4, 150, 1, 1},  {C("AN10"), 4, 100, -1, 1}, {C("AN20"), 4, 125, -1, 1},
    {C("AN30"), 4, 150, -1, 1},  {C("NA10"), 4, 100, -1, 1}, {C("NA20"), 4, 125, -1, 1}, {C("NA30"), 4, 150, -1, 1},
    {C("AR10"), 4, 75, -1, 1},   {C("CHP1"), 4, 180, 1, 1},  {C("CHP2"), 4, 270, 1, 1},  {C("PUNE"), 14, 100, 1, 1},
    {C("PER2"), 13, 800, 1, 0},  {C("ARPN"), 4, 100, 1, 0},  {C("CAAL"), 4, 100, 1, 1},  {C("CAAG"), 4, 100, 1, 1},
    {C("ATNT"), 4, 60, 1, 1},    {C("PNGN"), 4, 250, 1, 0},  {C("MORS"), 4, 250, 1, 0},  {C("PCHU"), 15, 600, -1, 0},
    {C("RATA"), 4, 250, -1, 1},  {C("BRUN"), 4, 250, -1, 1}, {C("PUFU"), 14, 200, 1, 1}, {C("SQPL"), 4, 150, -1, 0},
    {C("DPIN"), 4, 150, 1, 1},   {C("DPDE"), 4, 200, 1, 1},  {C("TRBK"), 4, 250, -1, 1}, {C("PUAL"), 5, 800, -1, 0},
    {C("PAPE"), 16, 125, -1, 1},
};

// ---- The pool's records ---------------------------------------------------------------------

static_assert(sizeof(Ruido) <= 144, "a noise event must fit an element of the noise-event pool");

Ruido* NuevoRuido()
{
    void* memoria = g_PoolEventosRuido.Pide();
    return memoria ? new (memoria) Ruido : nullptr;
}

void LiberaRuido(Ruido* ruido)
{
    if (!ruido) return;
    ruido->~Ruido();
    g_PoolEventosRuido.Libera(ruido);
}

namespace {
// Only the kinds a resonant scenario repeats: shots, heavy fire, bursts and alarms.
bool IsTipoResonante(int32_t tipo) { return tipo == 1 || tipo == 2 || tipo == 3 || tipo == 5; }
}  // namespace

// ---- The table ----------------------------------------------------------------------------------

FilaRuido* GestorRuidos::BuscaFila(uint32_t codigo)
{
    for (FilaRuido& fila : TablaRuidos)
        if (fila.codigo == codigo) return &fila;
    return nullptr;
}

int32_t GestorRuidos::SetRadio(uint32_t codigo, float radio)
{
    FilaRuido* fila = BuscaFila(codigo);
    if (!fila) return 1;
    fila->radio = radio;
    return 0;
}

float GestorRuidos::GetRadio(uint32_t codigo)
{
    const FilaRuido* fila = BuscaFila(codigo);
    return fila ? fila->radio : -1.0f;
}

// ---- Life cycle -------------------------------------------------------------------------------

int32_t GestorRuidos::Inicializa()
{
    inicializado = 1;
    siguienteId = 0;
    return 0;
}

void GestorRuidos::VaciaLista(CLista<Ruido*>& lista)
{
    for (NodoAnillo* n = lista.GetPrimero(); n != lista.GetCabeza(); n = n->siguiente)
        LiberaRuido(CLista<Ruido*>::Valor(n));
    lista.Vacia();
}

void GestorRuidos::Vacia()
{
    VaciaLista(activos);
    VaciaLista(pendientes);
    VaciaLista(terminados);
}

void GestorRuidos::Libera()
{
    // The records go back to the pool whether or not the manager was initialised, so that a
    // manager used without initialisation leaks nothing either.
    Vacia();
    inicializado = 0;
}

// ---- Making noises ------------------------------------------------------------------------------

Ruido* GestorRuidos::NuevoPendiente()
{
    Ruido* r = NuevoRuido();
    if (!r) return nullptr;
    r->id = siguienteId++;
    if (!pendientes.Anade(r)) {
        LiberaRuido(r);
        return nullptr;
    }
    return r;
}

Ruido* GestorRuidos::Crea(uint32_t codigo, const Vector3D& posicion, PoligonoMapa* poligono)
{
    const FilaRuido* fila = BuscaFila(codigo);
    if (!fila) return nullptr;
    Ruido* r = NuevoPendiente();
    if (!r) return nullptr;
    r->codigo = codigo;
    r->tipo = fila->tipo;
    r->radio = fila->radio;
    r->radioCuadrado = fila->radio * fila->radio;
    r->duracion = fila->duracion;
    r->conMarca = fila->conMarca;
    r->posicion = posicion;
    r->poligono = poligono;
    return r;
}

Ruido* GestorRuidos::CreaSinTabla(int32_t tipo, float radio, const Vector3D& posicion, PoligonoMapa* poligono,
                                  int32_t duracion)
{
    Ruido* r = NuevoPendiente();
    if (!r) return nullptr;
    r->tipo = tipo;
    r->radio = radio;
    r->radioCuadrado = radio * radio;
    r->duracion = duracion;
    r->posicion = posicion;
    r->poligono = poligono;
    return r;
}

bool GestorRuidos::Despacha(Ruido* ruido)
{
    if (!ruido) return false;
    NotificaIntendencia(ruido);
    NotificaResonantes(ruido);
    return true;
}

bool GestorRuidos::Emite(uint32_t codigo, const Vector3D& posicion, PoligonoMapa* poligono, Bicho* bicho)
{
    Ruido* r = Crea(codigo, posicion, poligono);
    if (r) r->bicho = bicho;
    return Despacha(r);
}

bool GestorRuidos::EmiteEnte(uint32_t codigo, const Vector3D& posicion, PoligonoMapa* poligono, Ente* ente)
{
    Ruido* r = Crea(codigo, posicion, poligono);
    if (r) r->ente = ente;
    return Despacha(r);
}

bool GestorRuidos::EmiteConTipo(int32_t tipo, float radio, const Vector3D& posicion, PoligonoMapa* poligono,
                                Bicho* bicho, int32_t duracion)
{
    Ruido* r = CreaSinTabla(tipo, radio, posicion, poligono, duracion);
    if (r) r->bicho = bicho;
    return Despacha(r);
}

bool GestorRuidos::EmiteConTipoB(int32_t tipo, float radio, const Vector3D& posicion, PoligonoMapa* poligono,
                                 Ente* ente, int32_t duracion)
{
    Ruido* r = CreaSinTabla(tipo, radio, posicion, poligono, duracion);
    if (r) r->ente = ente;
    return Despacha(r);
}

Ruido* GestorRuidos::CreaConTipo(int32_t tipo, float radio, const Vector3D& posicion, PoligonoMapa* poligono,
                                 Bicho* bicho)
{
    return CreaConTipoC(tipo, radio, posicion, poligono, bicho, -1);
}

Ruido* GestorRuidos::CreaConTipoB(int32_t tipo, float radio, const Vector3D& posicion, PoligonoMapa* poligono,
                                  Ente* ente)
{
    return CreaConTipoD(tipo, radio, posicion, poligono, ente, -1);
}

Ruido* GestorRuidos::CreaConTipoC(int32_t tipo, float radio, const Vector3D& posicion, PoligonoMapa* poligono,
                                  Bicho* bicho, int32_t duracion)
{
    Ruido* r = CreaSinTabla(tipo, radio, posicion, poligono, duracion);
    if (r) r->bicho = bicho;
    return r;
}

Ruido* GestorRuidos::CreaConTipoD(int32_t tipo, float radio, const Vector3D& posicion, PoligonoMapa* poligono,
                                  Ente* ente, int32_t duracion)
{
    Ruido* r = CreaSinTabla(tipo, radio, posicion, poligono, duracion);
    if (r) r->ente = ente;
    return r;
}

Ruido* GestorRuidos::CreaConFuente(uint32_t codigo, const Vector3D& posicion, PoligonoMapa* poligono)
{
    const FilaRuido* fila = BuscaFila(codigo);
    if (!fila || fila->duracion != -1) return nullptr;
    Ruido* r = Crea(codigo, posicion, poligono);
    if (r) r->duracion = -1;
    return r;
}

Ruido* GestorRuidos::EmiteConFuente(uint32_t codigo, const Vector3D& posicion, PoligonoMapa* poligono, Bicho* bicho)
{
    Ruido* r = CreaConFuente(codigo, posicion, poligono);
    if (r) {
        r->bicho = bicho;
        r->ente = nullptr;
    }
    return r;
}

Ruido* GestorRuidos::EmiteConFuenteEnte(uint32_t codigo, const Vector3D& posicion, PoligonoMapa* poligono, Ente* ente)
{
    Ruido* r = CreaConFuente(codigo, posicion, poligono);
    if (r) {
        r->ente = ente;
        r->bicho = nullptr;
    }
    return r;
}

void GestorRuidos::EmiteResonancia(const Ruido* ruido, const Vector3D& posicion, PoligonoMapa* poligono)
{
    if (!ruido) return;
    Ruido* copia = NuevoRuido();
    if (!copia) return;
    copia->codigo = ruido->codigo;
    copia->tipo = ruido->tipo;
    copia->duracion = ruido->duracion;
    copia->terminado = ruido->terminado;
    copia->bicho = ruido->bicho;
    copia->ente = ruido->ente;
    copia->radio = ruido->radio;
    copia->conMarca = ruido->conMarca;
    copia->edad = ruido->edad;
    copia->id = siguienteId++;
    copia->posicion = posicion;
    copia->poligono = poligono;
    copia->radioCuadrado = RADIO_CUADRADO_TOTAL;
    if (!pendientes.Anade(copia)) {
        LiberaRuido(copia);
        return;
    }
    ++copiasResonancia;
    NotificaIntendencia(copia);
}

void GestorRuidos::NotificaIntendencia(Ruido* ruido)
{
    if (ruido && g_Mundo && g_Mundo->Gestores().GetIntendencia())
        g_Mundo->Gestores().GetIntendencia()->ProcesaRuido(ruido);
}

void GestorRuidos::NotificaResonantes(Ruido* ruido)
{
    if (!ruido || !IsTipoResonante(ruido->tipo) || !g_Mundo || !g_Mundo->Gestores().GetEscenarios()) return;
    const Escenario* e = g_Mundo->Gestores().GetEscenarios()->GetEscenario(ruido->GetEscenario());
    if (e && !e->resonantes.empty()) e->ResuenaRuido(ruido);
}

void EmiteResonanciaMundo(void*, const Ruido* ruido, int32_t, const Vector3D& punto, PoligonoMapa* poligono)
{
    if (g_Mundo && g_Mundo->Gestores().GetGestorRuidos())
        g_Mundo->Gestores().GetGestorRuidos()->EmiteResonancia(ruido, punto, poligono);
}

// ---- Ending and the per-tick step ---------------------------------------------------------------

bool GestorRuidos::Termina(Ruido* ruido)
{
    if (!ruido) return false;
    if (!activos.Contiene(ruido) && !pendientes.Contiene(ruido)) return false;
    ruido->terminado = 1;
    return true;
}

void GestorRuidos::Actualiza()
{
    // 1. Finished noises fade their markers for ten updates, then go.
    {
        CIteradorLista<Ruido*> it;
        it.Inicia(&terminados, true);
        while (!it.IsFinal()) {
            Ruido* r = it.Actual();
            if (r && r->edad < EDAD_MAXIMA_RUIDO) {
                r->ActualizaMarca();
                it.Avanza();
                continue;
            }
            if (r) r->QuitaMarca();
            it.BorraActual();
            LiberaRuido(r);
        }
        it.Termina();
    }
    // 2. What was emitted since the last update becomes active (or finished, when it was ended).
    {
        CIteradorLista<Ruido*> it;
        it.Inicia(&pendientes, true);
        while (!it.IsFinal()) {
            Ruido* r = it.Actual();
            it.BorraActual();
            if (!r) continue;
            if (!(r->terminado ? terminados : activos).Anade(r)) {
                LiberaRuido(r);
                continue;
            }
            r->CreaMarca();
        }
        it.Termina();
    }
    // 3. Active noises count down; those run out or ended finish.
    {
        CIteradorLista<Ruido*> it;
        it.Inicia(&activos, true);
        while (!it.IsFinal()) {
            Ruido* r = it.Actual();
            if (r && r->duracion != 0 && !r->terminado) {
                r->ActualizaMarca();
                if (r->duracion != -1) r->duracion = int32_t(uint32_t(r->duracion) - 1u);
                it.Avanza();
                continue;
            }
            it.BorraActual();
            if (r && !terminados.Anade(r)) {
                r->QuitaMarca();
                LiberaRuido(r);
            }
        }
        it.Termina();
    }
}

// ---- References -------------------------------------------------------------------------------

int32_t GestorRuidos::GetIndice(const Ruido* ruido)
{
    int32_t i = 0;
    for (NodoAnillo* n = activos.GetPrimero(); n != activos.GetCabeza(); n = n->siguiente, ++i)
        if (CLista<Ruido*>::Valor(n) == ruido) return i;
    return -1;
}

Ruido* GestorRuidos::GetRuidoPorIndice(int32_t indice)
{
    if (indice < 0 || indice >= activos.GetCuenta()) return nullptr;
    NodoAnillo* n = activos.GetPrimero();
    for (int32_t i = 0; i < indice; ++i) n = n->siguiente;
    return CLista<Ruido*>::Valor(n);
}
