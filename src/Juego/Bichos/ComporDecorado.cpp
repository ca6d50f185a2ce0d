#include "Juego/Bichos/ComporDecorado.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Juego/Animadores/AltasMundoEnCurso.h"
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/AccionesPisadas.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "Juego/Bichos/SectoresMundoEnCurso.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "data/ParGlobal.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

// The owner's words of the class, use and pick-up bits the cursors read.
constexpr PalabraEstadoBicho PALABRA_CLASES = PALABRA_COMPOR_1;
constexpr PalabraEstadoBicho PALABRA_USOS = PALABRA_COMPOR_2;
constexpr PalabraEstadoBicho PALABRA_COGIDAS = PALABRA_INTERFAZ;

// A 32-byte text field: saved as it stands; loaded, it ends at its first zero or the field's end.
int32_t Texto32(int32_t d, FlujoGrabaCarga* f, char (&campo)[33])
{
    if (GrabaCargaBytes(f, d, campo, 32) != 0) return 1;
    campo[32] = '\0';
    return 0;
}

// The owner's tooltip becomes the first four characters of a non-empty text.
void PonTooltip(Bicho* dueno, const char* tooltip)
{
    if (dueno != nullptr && tooltip[0] != '\0') dueno->SetTextoAyuda(EmpaquetaCodigo(tooltip));
}

void PideAnimacion(Bicho* dueno, const char* nombre)
{
    const int32_t indice = GetIndiceAnimacion(nombre);
    if (dueno != nullptr && indice >= 0) dueno->PonAnimacion(indice, -1.0f, 1.0f);
}

}  // namespace

// ---- Safe ---------------------------------------------------------------------------------------

int32_t ComporCajaFuerte::GetCodigoTipo() const { return TPB_CAJAFUERTE; }

int32_t ComporCajaFuerte::SetDueno(Bicho* nuevoDueno)
{
    if (Compor::SetDueno(nuevoDueno) != 0) return 1;
    if (dueno == nullptr) return 0;
    PublicaTipo();
    dueno->PonEstado(PALABRA_USOS, USO_ABRIBLE);
    dueno->SetSinResaltado(1);
    return 0;
}

void ComporCajaFuerte::QuitaDueno()
{
    if (dueno != nullptr) {
        dueno->SetTipoCompor(0, nullptr);
        dueno->QuitaEstado(PALABRA_USOS, USO_ABRIBLE);
    }
    Compor::QuitaDueno();
}

void ComporCajaFuerte::RecibeEvento(int32_t codigo, void*)
{
    if (codigo != EVENTO_ABRE || datos.abierta) return;
    datos.abierta = datos.abrirPendiente = 1;
    if (dueno != nullptr) {
        dueno->PonEstado(PALABRA_CLASES, CLASE_ABIERTA);
        dueno->QuitaEstado(PALABRA_USOS, USO_ABRIBLE);
    }
}

void ComporCajaFuerte::Actualiza()
{
    if (!datos.abrirPendiente || dueno == nullptr) return;
    dueno->SetSinResaltado(0);
    PideAnimacion(dueno, "ABRIR_PUERTA");
    dueno->QuitaEstado(PALABRA_USOS, USO_ABRIBLE);
    datos.abrirPendiente = 0;
}

int32_t ComporCajaFuerte::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    return GrabaCargaValor(d, &datos.abierta, f) != 0 || GrabaCargaValor(d, &datos.abrirPendiente, f) != 0 ? 1 : 0;
}

// ---- Wardrobe -----------------------------------------------------------------------------------

int32_t ComporArmario::GetCodigoTipo() const { return TPB_ARMARIO; }

int32_t ComporArmario::Inicializa(const NodoDatos* nodo)
{
    LimpiaCampos();
    if (Compor::Inicializa(nodo) != 0) return 1;
    if (nodo != nullptr) nodo->GetCadena("TOOLTIP", datos.tooltip, sizeof datos.tooltip, "");
    return 0;
}

int32_t ComporArmario::SetDueno(Bicho* nuevoDueno)
{
    if (Compor::SetDueno(nuevoDueno) != 0) return 1;
    if (dueno == nullptr) return 0;
    PublicaTipo();
    dueno->PonEstado(PALABRA_CLASES, CLASE_ARMARIO);
    return 0;
}

void ComporArmario::PostActualiza()
{
    if (dueno == nullptr) return;
    dueno->ActualizaZonaSeleccion();
    PonTooltip(dueno, datos.tooltip);
}

int32_t ComporArmario::SerializaCampos(int32_t d, FlujoGrabaCarga* f) { return Texto32(d, f, datos.tooltip); }

// ---- Buoy ---------------------------------------------------------------------------------------

int32_t ComporBoya::GetCodigoTipo() const { return TPB_BOYA; }

void ComporBoya::LimpiaCampos()
{
    hundimiento = HUNDIMIENTO_REPOSO;
    impulso = amortiguacion = 0.0f;
}

int32_t ComporBoya::Inicializa(const NodoDatos* nodo)
{
    LimpiaCampos();
    return Compor::Inicializa(nodo);
}

int32_t ComporBoya::SetDueno(Bicho* nuevoDueno)
{
    if (Compor::SetDueno(nuevoDueno) != 0) return 1;
    if (dueno == nullptr) return 0;
    PublicaTipo();
    dueno->SetVisible(1);
    return 0;
}

void ComporBoya::PostActualiza() { PideAnimacion(dueno, "FLOTAR"); }

void ComporBoya::RecibeEvento(int32_t codigo, void* parametro)
{
    const Bicho* otro = static_cast<const Bicho*>(parametro);
    if (codigo != EVENTO_CHOQUE || otro == nullptr || otro->GetTipoCompor() != TPB_VEHICULO) return;
    impulso = 1.0f;
    amortiguacion = 0.0f;
}

void ComporBoya::Actualiza()
{
    if (impulso != 0.0f) {
        hundimiento = std::fmin(hundimiento + PASO_HUNDIMIENTO, HUNDIMIENTO_MAXIMO);
    } else if (hundimiento - amortiguacion > HUNDIMIENTO_REPOSO) {
        hundimiento -= amortiguacion;
        amortiguacion += PASO_AMORTIGUACION;
    } else {
        hundimiento = HUNDIMIENTO_REPOSO;
    }
    impulso = 0.0f;
    if (dueno == nullptr) return;
    dueno->SetModoModelo3D(int32_t(hundimiento));
    dueno->SetPosAnimForzada({0.0f, 0.0f, -hundimiento});
}

int32_t ComporBoya::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    if (GrabaCargaValor(d, &hundimiento, f) != 0 || GrabaCargaValor(d, &impulso, f) != 0 ||
        GrabaCargaValor(d, &amortiguacion, f) != 0)
        return 1;
    // A depth read back out of its range, or not a number, is refused.
    return d == CARGA && !(hundimiento >= 0.0f && hundimiento <= HUNDIMIENTO_MAXIMO) ? 1 : 0;
}

// ---- Event raiser -------------------------------------------------------------------------------

void ComporLanzaEvento::LimpiaCampos()
{
    evento = 0;
    std::memset(tooltip, 0, sizeof tooltip);
}

int32_t ComporLanzaEvento::Inicializa(const NodoDatos* nodo)
{
    LimpiaCampos();
    if (Compor::Inicializa(nodo) != 0) return 1;
    if (nodo == nullptr) return 0;
    char texto[33] = {};
    nodo->GetCadena("EVENTO", texto, sizeof texto, "");
    evento = texto[0] != '\0' ? EmpaquetaCodigo(texto) : 0;
    nodo->GetCadena("TOOLTIP", tooltip, sizeof tooltip, "");
    return 0;
}

void ComporLanzaEvento::PostActualiza() { PonTooltip(dueno, tooltip); }

void ComporLanzaEvento::RecibeEvento(int32_t codigo, void*)
{
    if (codigo == EVENTO_USO && evento != 0) LanzaEventoIntendencia(evento);
}

int32_t ComporLanzaEvento::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    return GrabaCargaValor(d, &evento, f) != 0 ? 1 : Texto32(d, f, tooltip);
}

// ---- Impact notifier ----------------------------------------------------------------------------

int32_t ComporNotificadorImpacto::GetCodigoTipo() const { return TPB_NOTIFICADOR_IMPACTO; }

void ComporNotificadorImpacto::LimpiaCampos()
{
    std::memset(bichoANotificar, 0, sizeof bichoANotificar);
    opciones = 0;
}

int32_t ComporNotificadorImpacto::Inicializa(const NodoDatos* nodo)
{
    LimpiaCampos();
    if (Compor::Inicializa(nodo) != 0) return 1;
    if (nodo == nullptr) return 0;
    nodo->GetNombre("BICHO_A_NOTIFICAR", bichoANotificar, "");
    if (nodo->GetBool("BAJITO", false)) opciones |= BAJITO;
    if (nodo->GetBool("ACUCHILLABLE", false)) opciones |= ACUCHILLABLE;
    if (nodo->GetBool("ATENAZABLE", false)) opciones |= ATENAZABLE;
    return 0;
}

int32_t ComporNotificadorImpacto::SetDueno(Bicho* nuevoDueno)
{
    if (Compor::SetDueno(nuevoDueno) != 0) return 1;
    if (dueno == nullptr) return 0;
    PublicaTipo();
    dueno->PonEstado(PALABRA_CLASES, CLASE_IMPACTABLE);
    if (opciones & BAJITO) dueno->SetEstadoFisico(FST_AGACHADO);
    if (opciones & ACUCHILLABLE) dueno->PonEstado(PALABRA_CLASES, CLASE_ACUCHILLABLE);
    if (opciones & ATENAZABLE) dueno->PonEstado(PALABRA_CLASES, CLASE_ATENAZABLE);
    return 0;
}

void ComporNotificadorImpacto::RecibeEvento(int32_t codigo, void*)
{
    if (codigo != EVENTO_IMPACTO && codigo != EVENTO_USO) return;
    if (Bicho* destino = bichoANotificar[0] != '\0' ? BuscaBichoMundoEnCurso(bichoANotificar) : nullptr)
        destino->RecibeEvento(EVENTO_AVISO, nullptr);
}

int32_t ComporNotificadorImpacto::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    if (GrabaCargaBytes(f, d, bichoANotificar, sizeof bichoANotificar) != 0) return 1;
    bichoANotificar[sizeof bichoANotificar - 1] = '\0';
    return GrabaCargaValor(d, &opciones, f);
}

// ---- Plain object and cache ---------------------------------------------------------------------

int32_t ComporGenerico::SetDueno(Bicho* nuevoDueno)
{
    if (Compor::SetDueno(nuevoDueno) != 0) return 1;
    if (dueno != nullptr) dueno->PonEstado(PALABRA_COGIDAS, COGIDA_GENERICO);
    return 0;
}

int32_t ComporCache::SetDueno(Bicho* nuevoDueno)
{
    const int32_t r = Compor::SetDueno(nuevoDueno);
    if (dueno != nullptr) dueno->ActivaFlasheo();
    return r;
}

void ComporCache::QuitaDueno()
{
    if (dueno != nullptr) dueno->QuitaEstado(PALABRA_USOS, USO_CACHE);
    Compor::QuitaDueno();
}

// ---- Footprint ----------------------------------------------------------------------------------

int32_t ComporPisada::Inicializa(const NodoDatos* nodo)
{
    LimpiaCampos();
    if (Compor::Inicializa(nodo) != 0) return 1;
    if (nodo == nullptr) return 0;
    char nombre[81] = {};
    nodo->GetCadena("DUENOPISADA", nombre, sizeof nombre, "");
    if (nombre[0] != '\0') autor = BuscaBichoMundoEnCurso(nombre);
    ticksVida = nodo->GetInt("TIEMPOVIDA", 0);
    angulo = nodo->GetFloat("ANGULO", 0.0f);
    return 0;
}

int32_t ComporPisada::InicializaDesde(const DatosComporPisada& datos)
{
    LimpiaCampos();
    if (Compor::Inicializa(nullptr) != 0) return 1;
    autor = datos.dueno;
    angulo = datos.anguloGrados;
    ticksVida = datos.duracion;
    reserva = datos.numero;
    return 0;
}

int32_t ComporPisada::SetDueno(Bicho* nuevoDueno)
{
    if (Compor::SetDueno(nuevoDueno) != 0) return 1;
    if (dueno == nullptr) return 0;
    dueno->PonEstado(PALABRA_CRIATURA, PERCEPCION_PISADA);
    PublicaTipo();
    dueno->SetEstadoFisico(FST_AGACHADO);
    return 0;
}

void ComporPisada::QuitaDueno()
{
    if (dueno != nullptr) dueno->SetTipoCompor(0, nullptr);
    Compor::QuitaDueno();
}

void ComporPisada::Actualiza()
{
    if (dueno == nullptr) return;
    if (!colocada) {
        AnadeBichoListasMundoEnCurso(dueno, LISTA_VISI);
        colocada = 1;
    }
    // A life of 0 still shows the print for its first tick.
    if (--ticksVida <= 0) BorraBichoMundo(dueno);
}

// ---- Steam vent ---------------------------------------------------------------------------------

namespace {

// The global parameter "TICKS_SALIENDO_VAPOR", its index looked up once.
int32_t GetTicksVapor()
{
    static int32_t indice = -1;
    if (g_ParGlobal == nullptr) return 0;
    const ParGlobal::Dato* dato = g_ParGlobal->GetDato(indice);
    if (dato == nullptr || dato->nombre != "TICKS_SALIENDO_VAPOR")
        indice = g_ParGlobal->BuscaDato("TICKS_SALIENDO_VAPOR");
    return g_ParGlobal->GetDatoInt(indice, 0);
}

bool IsSueloTransitable(const Bicho* b) { return b->GetPoligono() != nullptr && b->GetPoligono()->IsTransitable(); }

}  // namespace

int32_t ComporVapor::GetCodigoTipo() const { return TPB_VAPOR; }

void ComporVapor::LimpiaCampos()
{
    estado = REPOSO;
    cuenta = restante = ticksVapor = 0;
    flags = 0;
    dentro.clear();
}

int32_t ComporVapor::Inicializa(const NodoDatos* nodo)
{
    LimpiaCampos();
    if (Compor::Inicializa(nodo) != 0) return 1;
    ticksVapor = GetTicksVapor();
    return 0;
}

int32_t ComporVapor::SetDueno(Bicho* nuevoDueno)
{
    if (Compor::SetDueno(nuevoDueno) != 0) return 1;
    if (dueno == nullptr) return 0;
    PublicaTipo();
    dueno->SetVisible(0);
    return 0;
}

void ComporVapor::RecibeEvento(int32_t codigo, void* parametro)
{
    switch (codigo) {
    case EVENTO_DENTRO:
        if ((flags & QUEMA) && parametro != nullptr) dentro.push_back(static_cast<Bicho*>(parametro));
        break;
    // A switch's events start or cut the cycle; the vent leaves the accepted byte alone.
    case EVENTO_APAGA:
    case EVENTO_ENCIENDE: flags |= CAMBIO; break;
    default: break;
    }
}

int32_t ComporVapor::CuentaDibujo() const
{
    const ObjetoMundo* objeto = dueno != nullptr ? dueno->GetObjetoMundo() : nullptr;
    const int32_t frames = objeto != nullptr ? objeto->GetNumFrames() : 0;
    return frames > 0 ? frames - 1 : CUENTA_SIN_DIBUJO;
}

void ComporVapor::Entra(int32_t nuevo)
{
    estado = nuevo;
    if (dueno == nullptr) return;
    switch (nuevo) {
    case REPOSO:
        if (flags & BLOQUEO) QuitaFlagsSectorMundo(dueno->GetPoligono(), POLIGONO_BLOQUEADO);
        QuitaBichoListasMundo(dueno, LISTA_CHOC);
        dueno->SetVisible(0);
        flags &= ~(CAMBIO | QUEMA | BLOQUEO);
        dentro.clear();
        break;
    case EMPEZANDO:
        AnadeBichoListasMundoEnCurso(dueno, LISTA_CHOC);
        flags |= QUEMA;
        dueno->SetVisible(1);
        dueno->SetAnimacionObjetoMundo("INI");
        cuenta = CuentaDibujo();
        break;
    case SALIENDO:
        cuenta = 0;
        restante = ticksVapor;
        if (IsSueloTransitable(dueno)) flags |= BLOQUEO;
        dueno->SetAnimacionObjetoMundo("RUN");
        break;
    case ACABANDO:
        dueno->SetAnimacionObjetoMundo("END");
        cuenta = CuentaDibujo();
        break;
    default: break;
    }
}

void ComporVapor::Actualiza()
{
    switch (estado) {
    case REPOSO:
        if (flags & CAMBIO) {
            flags &= ~CAMBIO;
            Entra(EMPEZANDO);
        }
        break;
    case EMPEZANDO:
        if (cuenta-- == 1) Entra(SALIENDO);
        break;
    case SALIENDO:
        if (restante > 0) --restante;
        if ((flags & BLOQUEO) && cuenta < TICKS_BLOQUEO) {
            ++cuenta;
            if (dueno != nullptr && !IsSueloTransitable(dueno)) flags &= ~BLOQUEO;
            if ((flags & BLOQUEO) && cuenta == TICKS_BLOQUEO && dueno != nullptr)
                PonFlagsSectorMundo(dueno->GetPoligono(), POLIGONO_BLOQUEADO);
        }
        if ((flags & CAMBIO) || restante == 0) {
            flags &= ~CAMBIO;
            Entra(ACABANDO);
        }
        break;
    case ACABANDO:
        if (cuenta-- == 1) Entra(REPOSO);
        break;
    default: break;
    }
    if (!(flags & QUEMA) || dueno == nullptr) return;
    std::vector<Bicho*> quemados;
    quemados.swap(dentro);
    for (Bicho* b : quemados) {
        DescImpacto descriptor;
        descriptor.Inicializa(PLANTILLA_IMPACTO_VAPOR);
        ImpactoBicho impacto;
        impacto.fuente = dueno;
        impacto.descriptor = &descriptor;
        impacto.x = dueno->GetPosicion().x;
        impacto.y = dueno->GetPosicion().y;
        impacto.z = dueno->GetPosicion().z;
        impacto.poligono = dueno->GetPoligono();
        b->RecibeEvento(EVENTO_IMPACTO, &impacto);
    }
}

int32_t ComporVapor::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    uint32_t n = uint32_t(dentro.size());
    if (GrabaCargaValor(d, &estado, f) != 0 || GrabaCargaValor(d, &cuenta, f) != 0 ||
        GrabaCargaValor(d, &restante, f) != 0 || GrabaCargaValor(d, &ticksVapor, f) != 0 ||
        GrabaCargaValor(d, &flags, f) != 0 || GrabaCargaValor(d, &n, f) != 0)
        return 1;
    if (d == CARGA && (estado < REPOSO || estado > ACABANDO || n > MAX_DENTRO || uint64_t(n) * 32 > f->GetRestantes()))
        return 1;
    if (d == CARGA) dentro.assign(n, nullptr);
    for (Bicho*& b : dentro)
        if (GrabaCargaPunteroBicho(d, &b, f) != 0) return 1;
    if (d == CARGA) dentro.erase(std::remove(dentro.begin(), dentro.end(), nullptr), dentro.end());
    return 0;
}
