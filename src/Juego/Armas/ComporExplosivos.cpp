#include "Juego/Armas/ComporExplosivos.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "Juego/Animadores/AltasMundoEnCurso.h"
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Armas/Explosion.h"
#include "Juego/Armas/ExplosionesMundoEnCurso.h"
#include "Juego/Armas/ExplosivosMundoEnCurso.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/CreadoresCompor.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Mapa/DescImpacto.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"
#include "data/ParGlobal.h"
#include "sound/GestorSndFis.h"

namespace {

using E = EventosExplosivo;

constexpr float VOLUMEN_EXPLOSION = 0.75f;
constexpr float VOLUMEN_TIC_TAC = 0.75f;
constexpr int32_t EXPLOSION_MINA = 0, EXPLOSION_MINA_CONTRA_CARRO = 1;
constexpr int32_t EXPLOSION_BOMBA = 3, EXPLOSION_BARRIL = 4;
constexpr int32_t EFECTO_MINA = 1, EFECTO_MINA_CONTRA_CARRO = 2, EFECTO_BOMBA = 2, EFECTO_BARRIL = 0;
// A mine in the pick-up mask while disarmed, and the hostile bit of an armed explosive.
constexpr uint32_t RECOGIDA_MINA = 0x1000;
constexpr uint32_t OBJETO_HOSTIL = 0x2;
// The vehicle kinds that set off any mine.
constexpr int32_t TIPO_VEHICULO = 23, TIPO_INTERIOR_VEHICULO = 24;
constexpr int32_t IDENTIDAD_PERRO = 9;

const uint32_t SONIDO_EXPLOSION = EmpaquetaCodigo("EXB1");
const uint32_t RUIDO_EXPLOSION = EmpaquetaCodigo("EXPL");
const uint32_t SONIDO_TIC_TAC = EmpaquetaCodigo("TCTC");
const uint32_t EVENTO_FIN_MINA = EmpaquetaCodigo("FDMT");

// A flag byte read back must be 0 or 1.
bool IsMarca(uint8_t m) { return m <= 1; }

// The explosion-shape keys the mines and the timed bomb share, in their reading order: 1 at the
// first one missing (the rest keep 0).
int32_t LeeForma(const NodoDatos* nodo, float& radioIni, float& radioFin, float& altura, float& velExpansion,
                 int32_t& duracion, int32_t& brazos, int32_t& numTrozos)
{
    if (nodo == nullptr) return 1;
    int32_t falta = 0;
    float* flotantes[] = {&radioIni, &radioFin, &altura, &velExpansion};
    const char* clavesFlotantes[] = {"RADIOINI", "RADIOFIN", "ALTURA", "VELEXPANSION"};
    for (int32_t i = 0; i < 4; ++i) {
        *flotantes[i] = nodo->GetFloatFlag(clavesFlotantes[i], &falta, 0.0f);
        if (falta) return 1;
    }
    int32_t* enteros[] = {&duracion, &brazos, &numTrozos};
    const char* clavesEnteras[] = {"DURACION", "NUM_BRAZOS", "NUM_TROZOS"};
    for (int32_t i = 0; i < 3; ++i) {
        *enteros[i] = nodo->GetEntero(clavesEnteras[i], &falta, 0);
        if (falta) return 1;
    }
    return 0;
}

template <int32_t N>
void LeeTexto(const NodoDatos* nodo, const char* clave, char (&destino)[N], const char* porDefecto)
{
    std::memset(destino, 0, N);
    if (nodo != nullptr)
        nodo->GetCadena(clave, destino, N, porDefecto);
    else
        std::snprintf(destino, N, "%s", porDefecto);
    destino[N - 1] = '\0';
}

// A text field saved whole; read back, it always ends within its field.
template <int32_t N>
int32_t GrabaCargaTexto(int32_t d, char (&texto)[N], FlujoGrabaCarga* f)
{
    if (GrabaCargaBytes(f, d, texto, N) != 0) return 1;
    texto[N - 1] = '\0';
    return 0;
}

template <typename... T>
int32_t Campos(int32_t direccion, FlujoGrabaCarga* flujo, T*... campos)
{
    return ((GrabaCargaValor(direccion, campos, flujo) != 0) || ...) ? 1 : 0;
}

// The barrel's two animations, looked up once.
int32_t s_quieto = -1, s_base = -1;
int32_t IndiceAnimacion(int32_t& cache, const char* nombre)
{
    if (cache < 0) cache = GetIndiceAnimacion(nombre);
    return cache;
}

bool IsEnLista(const Bicho* b, uint16_t lista) { return (b->GetBitsListas() & lista) != 0; }

void AvisaBicho(Bicho* b, int32_t codigo, void* parametro)
{
    if (b != nullptr) b->RecibeEvento(codigo, parametro);
}

}  // namespace

Compor* CreaComporMina() { return new (std::nothrow) ComporMina; }
Compor* CreaComporMinaContraCarro() { return new (std::nothrow) ComporMinaContraCarro; }
Compor* CreaComporDetector() { return new (std::nothrow) ComporDetector; }
Compor* CreaComporBomba() { return new (std::nothrow) ComporBomba; }
Compor* CreaComporBombaRetardo() { return new (std::nothrow) ComporBombaRetardo; }
Compor* CreaComporBarril() { return new (std::nothrow) ComporBarril; }

bool ImpactoDetonaExplosivo(const Bicho* explosivo, const void* parametro)
{
    const auto* impacto = static_cast<const ImpactoBicho*>(parametro);
    if (impacto == nullptr || impacto->descriptor == nullptr) return false;
    return DetonaExplosivo(explosivo, impacto->descriptor->codigo);
}

uint32_t LeeIdentificador(const NodoDatos* nodo, const char* clave, int32_t tamano)
{
    if (nodo == nullptr || tamano < 1 || tamano > 128) return 0;
    char texto[128] = {};
    nodo->GetCadena(clave, texto, tamano, "");
    texto[tamano - 1] = '\0';
    return EmpaquetaCodigo(texto);
}

void TerminaExplosivo(Bicho* dueno)
{
    if (dueno == nullptr) return;
    QuitaBichoListasMundo(dueno, dueno->GetBitsListas());
    ReproduceSonidoNombrado(SONIDO_EXPLOSION, dueno->GetPosicion(), dueno->GetEscenario(), dueno->GetNombre(),
                            VOLUMEN_EXPLOSION);
    EmiteRuido(RUIDO_EXPLOSION, dueno->GetPosicion(), dueno->GetPoligono(), dueno);
    dueno->SetVisible(0);
}

// ---- Mines ---------------------------------------------------------------------------------

int32_t ComporMina::Inicializa(const NodoDatos* nodo)
{
    LimpiaCampos();
    Libera();
    if (Compor::Inicializa(nodo) != 0) return 1;
    RegistroMina& r = registro;
    const int32_t falta =
        LeeForma(nodo, r.radioIni, r.radioFin, r.altura, r.velExpansion, r.duracion, r.brazos, r.numTrozos);
    LeeTexto(nodo, "TROZOS", r.trozos, "");
    r.unidades = Entero(nodo, "NUMUNIDADES", 1);
    return falta;
}

int32_t ComporMina::SetDueno(Bicho* nuevoDueno)
{
    Compor::SetDueno(nuevoDueno);
    if (dueno == nullptr) return 0;
    dueno->SetTipoCompor(GetCodigoTipo(), GetDatosTipo(), GetTamanoDatosTipo());
    dueno->SetVisible(0);
    if (!IsArmada()) Arma();
    registro.disparada = 0;
    return 0;
}

void ComporMina::QuitaDueno()
{
    if (IsArmada()) Desarma();
    registro.disparada = 0;
    Compor::QuitaDueno();
}

void ComporMina::ColocaZona()
{
    if (dueno != nullptr) dueno->ActualizaZonaSeleccion();
}

void ComporMina::PostActualiza()
{
    if (dueno == nullptr) return;
    ColocaZona();
    int32_t maximo = GetMaximoPila();
    if (registro.unidades > maximo) registro.unidades = maximo;
    if (registro.unidades == 0) registro.unidades = 1;
    if (dueno->GetPortador() == nullptr) {
        registro.enMapa = 1;
        dueno->SetVisible(0);
        if (!IsContraCarro()) dueno->IncOcupacionSuelo();
        return;
    }
    registro.enMapa = 0;
    if (IsArmada()) Desarma();
    registro.disparada = 0;
}

void ComporMina::AlRetirar() { QuitaSolidoEstaticoMundo(dueno); }

// The world's list of static solids is not saved: a loaded armed mine lists itself again, and the
// world enters the list into the contact grids once it is loaded.
void ComporMina::PublicaTipo()
{
    ComporObjeto::PublicaTipo();
    if (IsArmada() && dueno != nullptr) ApuntaSolidoEstaticoMundo(dueno);
}

void ComporMina::Arma()
{
    if (!IsArmada() && dueno != nullptr) {
        AnadeSolidoEstaticoMundo(dueno);
        dueno->PonEstado(PALABRA_COMPOR_1, OBJETO_HOSTIL);
        if (registro.enMapa) dueno->QuitaEstado(PALABRA_INTERFAZ, RECOGIDA_MINA);
        registro.estado |= RegistroMina::ARMADA;
        dueno->SetAnimacionObjetoMundo("BASE");
    }
    registro.disparada = 0;
}

void ComporMina::Desarma()
{
    if (IsArmada() && dueno != nullptr) {
        if (!IsContraCarro() && registro.enMapa) dueno->DecOcupacionSuelo();
        dueno->QuitaEstado(PALABRA_COMPOR_1, OBJETO_HOSTIL);
        dueno->PonEstado(PALABRA_INTERFAZ, RECOGIDA_MINA);
        QuitaSolidoEstaticoMundo(dueno);
        registro.estado &= ~RegistroMina::ARMADA;
        dueno->SetAnimacionObjetoMundo("ROTA");
        registro.enMapa = 0;
    }
    registro.disparada = 0;
}

void ComporMina::LanzaFin()
{
    if (registro.finLanzado) return;
    registro.finLanzado = 1;
    LanzaEventoIntendencia(EVENTO_FIN_MINA);
}

void ComporMina::Dispara()
{
    if (dueno == nullptr) return;
    AnadeBichoListasMundoEnCurso(dueno, LISTA_EJEC);
    AvisaBicho(registro.trampa, E::TRAMPA_DISPARADA, nullptr);
}

void ComporMina::Explota()
{
    if (dueno == nullptr || (registro.estado & RegistroMina::EXPLOTADA)) return;
    const Vector3D posicion = dueno->GetPosicion();
    CreaExplosionMundo(posicion, dueno->GetPoligono(), IsContraCarro() ? EXPLOSION_MINA_CONTRA_CARRO : EXPLOSION_MINA,
                       dueno);
    CreaEfectoExplosion(posicion, dueno->GetPoligono(), IsContraCarro() ? EFECTO_MINA_CONTRA_CARRO : EFECTO_MINA);
    TerminaExplosivo(dueno);
    registro.estado |= RegistroMina::EXPLOTADA;
    if (IsArmada()) Desarma();
    registro.disparada = 0;
    registro.remota = 0;
    LanzaFin();
}

void ComporMina::Actualiza()
{
    if ((registro.disparada && IsArmada() && !(registro.estado & RegistroMina::EXPLOTADA)) || registro.remota)
        Explota();
}

bool ComporMina::IsDisparadaPor(const Bicho* toca) const
{
    if (toca == nullptr) return false;
    if (toca->GetTipoCompor() == TIPO_VEHICULO || toca->GetTipoCompor() == TIPO_INTERIOR_VEHICULO) return true;
    if (IsContraCarro() || toca == registro.manipulador || toca == registro.trampa) return false;
    const int32_t bando = toca->GetBandoDefinido();
    if (bando == BANDO_ALIADO) return registro.enMapa && GetIdentidadBicho(toca) != IDENTIDAD_PERRO;
    if (bando == BANDO_ALEMAN) return !registro.enMapa;
    return false;
}

void ComporMina::AnadeSeleccionable()
{
    if (dueno != nullptr && !IsEnLista(dueno, LISTA_SELE)) AnadeBichoListasMundoEnCurso(dueno, LISTA_SELE);
}

void ComporMina::RecibeEvento(int32_t codigo, void* parametro)
{
    Bicho* bicho = static_cast<Bicho*>(parametro);
    const bool revelada = (registro.estado & RegistroMina::REVELADA) != 0;
    switch (codigo) {
    case E::CONTACTO:
        if (!IsArmada() || (!IsContraCarro() && registro.disparada)) break;
        if (!IsDisparadaPor(bicho)) break;
        registro.disparada = 1;
        Dispara();
        break;
    case E::IMPACTO:
        if (!ImpactoDetonaExplosivo(dueno, parametro)) break;
        registro.disparada = 1;
        Dispara();
        break;
    case E::SOLTADO:
        registro.enMapa = 0;
        ColocaZona();
        AnadeSeleccionable();
        if (IsContraCarro())
            dueno->PonEstado(PALABRA_INTERFAZ, RECOGIDA_MINA);
        else
            registro.estado |= RegistroMina::REVELADA;
        break;
    case E::COGIDO: registro.enMapa = 0; break;
    case E::ARMA: Arma(); break;
    case E::DESARMA:
        LanzaFin();
        Desarma();
        break;
    case E::MANIPULA: registro.manipulador = bicho; break;
    case E::NO_MANIPULA: registro.manipulador = nullptr; break;
    case E::DETECTADO:
        if (revelada || dueno == nullptr) break;
        AnadeSeleccionable();
        dueno->SetVisible(1);
        registro.estado |= RegistroMina::REVELADA;
        break;
    case E::ATADO: registro.trampa = bicho; break;
    case E::SUELTA_TRAMPA:
        registro.remota = 1;
        if (dueno != nullptr) AnadeBichoListasMundoEnCurso(dueno, LISTA_EJEC);
        break;
    case E::MOSTRADO:
    case E::OCULTADO:
        if (revelada || dueno == nullptr) break;
        dueno->SetVisible(codigo == E::MOSTRADO ? 1 : 0);
        if (IsContraCarro()) break;
        if (codigo == E::MOSTRADO)
            AnadeSeleccionable();
        else if (IsEnLista(dueno, LISTA_SELE))
            QuitaBichoListasMundo(dueno, LISTA_SELE);
        break;
    default: break;
    }
}

bool ComporMina::GetTextoEstado(char* buffer, int32_t longitud)
{
    if (buffer == nullptr || longitud <= 0) return false;
    std::snprintf(buffer, size_t(longitud), "\t999%d/%d", registro.unidades, GetMaximoPila());
    return true;
}

int32_t ComporMina::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    RegistroMina& r = registro;
    if (Campos(d, f, &r.estado, &r.reservado, &r.unidades, &r.radioFin) != 0) return 1;
    if (GrabaCargaBicho(d, &r.trampa, f) != 0 || Campos(d, f, &r.reservado2) != 0) return 1;
    if (GrabaCargaBicho(d, &r.manipulador, f) != 0) return 1;
    if (Campos(d, f, &r.disparada, &r.enMapa, &r.remota, &r.finLanzado, &r.radioIni, &r.altura, &r.velExpansion) != 0)
        return 1;
    if (GrabaCargaTexto(d, r.trozos, f) != 0 || Campos(d, f, &r.duracion, &r.brazos, &r.numTrozos) != 0) return 1;
    if (d != CARGA) return 0;
    // Only the three state bits, flag bytes and a stack count that is not negative.
    constexpr uint32_t BITS = RegistroMina::EXPLOTADA | RegistroMina::ARMADA | RegistroMina::REVELADA;
    if ((r.estado & ~BITS) != 0 || r.unidades < 0) return 1;
    if (!IsMarca(r.disparada) || !IsMarca(r.enMapa) || !IsMarca(r.remota) || !IsMarca(r.finLanzado)) return 1;
    return 0;
}

// ---- The detector --------------------------------------------------------------------------

int32_t ComporDetector::Inicializa(const NodoDatos* nodo)
{
    Libera();
    if (Compor::Inicializa(nodo) != 0) return 1;
    static int32_t indice = -1;
    if (g_ParGlobal != nullptr) {
        const ParGlobal::Dato* dato = g_ParGlobal->GetDato(indice);
        if (dato == nullptr || dato->nombre != "RADIO_DETECTOR_MINAS")
            indice = g_ParGlobal->BuscaDato("RADIO_DETECTOR_MINAS");
        if (indice >= 0) {
            const float radio = g_ParGlobal->GetDatoFloat(indice, 100.0f);
            radioCuad = radio * radio;
        }
    }
    return 0;
}

uint8_t ComporDetector::Libera()
{
    radioCuad = RADIO_CUAD_INICIAL;
    return Compor::Libera();
}

int32_t ComporDetector::SerializaCampos(int32_t d, FlujoGrabaCarga* f) { return Campos(d, f, &radioCuad); }

// ---- The timed bomb ------------------------------------------------------------------------

int32_t ComporBomba::Inicializa(const NodoDatos* nodo)
{
    LimpiaCampos();
    Libera();
    if (Compor::Inicializa(nodo) != 0) return 1;
    RegistroBomba& r = registro;
    if (LeeForma(nodo, r.radioIni, r.radioFin, r.altura, r.velExpansion, r.duracion, r.brazos, r.numTrozos) != 0)
        return 1;
    r.retardo = Entero(nodo, "RETARDO", 0);
    if (r.retardo < 0) r.retardo = 0;
    char efecto[50] = {};
    LeeTexto(nodo, "TIPO_EFECTO", efecto, "");
    LeeTexto(nodo, "TROZOS", r.trozos, "");
    r.efecto = std::strcmp(efecto, "NORMAL") == 0 ? 1 : std::strcmp(efecto, "TOCHA") == 0 ? 2 : 0;
    if (r.retardo == 0)
        r.estado |= RegistroBomba::SIN_RETARDO;
    else
        r.estado &= ~RegistroBomba::SIN_RETARDO;
    for (uint32_t sonido : {SONIDO_EXPLOSION, RUIDO_EXPLOSION, SONIDO_TIC_TAC}) PrecargaSonido(sonido);
    // A delay under 20 ticks would give a period of 0 and a division by it: one tick an icon step.
    r.periodoIcono = float(r.retardo / RegistroBomba::ICONO_MAXIMO);
    if (r.periodoIcono < 1.0f) r.periodoIcono = 1.0f;
    return 0;
}

uint8_t ComporBomba::Libera() { return Compor::Libera(); }

int32_t ComporBomba::GetCodigoTipo() const
{
    return (registro.estado & RegistroBomba::SIN_RETARDO) ? TIPO_COMPOR_BOMBA_SIN_RETARDO : TIPO_COMPOR_BOMBA;
}

int32_t ComporBomba::SetDueno(Bicho* nuevoDueno)
{
    Compor::SetDueno(nuevoDueno);
    if (dueno == nullptr) return 0;
    dueno->SetTipoCompor(GetCodigoTipo(), GetDatosTipo(), GetTamanoDatosTipo());
    dueno->PonEstado(PALABRA_INTERFAZ, GetBitRecogida());
    dueno->PonEstado(PALABRA_COMPOR_1, OBJETO_HOSTIL);
    return 0;
}

void ComporBomba::QuitaDueno()
{
    if (dueno != nullptr) {
        dueno->SetTipoCompor(0, nullptr);
        dueno->QuitaEstado(PALABRA_INTERFAZ, GetBitRecogida());
    }
    if (IsArmada()) Desarma();
    Compor::QuitaDueno();
}

int32_t ComporBomba::GetIcono(uint32_t cuenta) const
{
    const float periodo = registro.periodoIcono >= 1.0f ? registro.periodoIcono : 1.0f;
    const int32_t icono = int32_t(float(cuenta) / periodo) + 1;
    return icono > RegistroBomba::ICONO_MAXIMO ? RegistroBomba::ICONO_MAXIMO : icono < 1 ? 1 : icono;
}

void ComporBomba::ArrancaTicTac()
{
    if (dueno == nullptr || (registro.estado & RegistroBomba::SIN_RETARDO)) return;
    registro.sonido =
        ReproduceSonidoPosicional(SONIDO_TIC_TAC, dueno->GetPosicion(), dueno->GetEscenario(), VOLUMEN_TIC_TAC);
}

// The ticking loop a loaded world already holds for the bomb, or 0. The world's kept sounds are
// saved with it and play again from their own state: starting another would leave two loops, and
// even a start that fails marks the code's row in the sound table, which is saved too. The loop is
// the one of the ticking code that plays where the bomb lies, in its scenario.
int32_t ComporBomba::BuscaTicTacGuardado() const
{
    if (dueno == nullptr) return 0;
    return BuscaSonidoRegistradoEnPunto(SONIDO_TIC_TAC, dueno->GetPosicion(), dueno->GetEscenario());
}

// As a mine's: a loaded armed bomb lists itself as a static solid again.
void ComporBomba::PublicaTipo()
{
    ComporObjeto::PublicaTipo();
    if (IsArmada() && dueno != nullptr) ApuntaSolidoEstaticoMundo(dueno);
}

void ComporBomba::AvisaTrampa() { AvisaBicho(registro.trampa, E::TRAMPA_DISPARADA, nullptr); }

void ComporBomba::Arma(bool avisaTrampa)
{
    if (IsArmada() || dueno == nullptr) return;
    Bicho* portador = dueno->GetPortador();
    if (avisaTrampa && portador != nullptr && portador->GetBandoActual() == BANDO_ALIADO) return;
    ArrancaTicTac();
    registro.cuenta = uint32_t(registro.retardo);
    dueno->PonEstado(PALABRA_COMPOR_1, OBJETO_HOSTIL);
    AnadeSolidoEstaticoMundo(dueno);
    registro.estado |= RegistroBomba::ARMADA;
    if (portador != nullptr && portador->GetBandoActual() == BANDO_ALEMAN)
        portador->RecibeEvento(E::PORTADOR_ARMA, dueno);
    if (avisaTrampa) AvisaTrampa();
}

void ComporBomba::Desarma()
{
    if (!IsArmada()) return;
    if (!(registro.estado & RegistroBomba::SIN_RETARDO) && registro.sonido != 0) ParaSonido(registro.sonido);
    registro.sonido = 0;
    if (dueno != nullptr) {
        dueno->QuitaEstado(PALABRA_COMPOR_1, OBJETO_HOSTIL);
        QuitaSolidoEstaticoMundo(dueno);
    }
    registro.estado &= ~RegistroBomba::ARMADA;
}

void ComporBomba::Explota()
{
    if (dueno == nullptr || (registro.estado & RegistroBomba::EXPLOTADA)) return;
    registro.golpeada = 0;
    const Vector3D posicion = dueno->GetPosicion();
    CreaExplosionMundo(posicion, dueno->GetPoligono(), EXPLOSION_BOMBA, dueno);
    if (registro.efecto == 1 || registro.efecto == 2) CreaEfectoExplosion(posicion, dueno->GetPoligono(), EFECTO_BOMBA);
    TerminaExplosivo(dueno);
    registro.estado |= RegistroBomba::EXPLOTADA;
    if (IsArmada()) Desarma();
}

void ComporBomba::Actualiza()
{
    if (registro.golpeada) Explota();
    if (!IsArmada() || dueno == nullptr) return;
    if (registro.cuenta > 0) {
        dueno->PonIconoSobreCabeza(GetIcono(registro.cuenta));
        --registro.cuenta;
        return;
    }
    if (!HayProtegidoCerca(dueno, registro.radioFin, false, true))
        Explota();
    else if (registro.estado & RegistroBomba::SIN_RETARDO)
        Desarma();
}

void ComporBomba::RecibeEvento(int32_t codigo, void* parametro)
{
    Bicho* bicho = static_cast<Bicho*>(parametro);
    switch (codigo) {
    case E::IMPACTO:
        if (!ImpactoDetonaExplosivo(dueno, parametro)) break;
        registro.golpeada = 1;
        AvisaTrampa();
        registro.cuenta = 0;
        break;
    case E::COGIDO:
    case E::DESARMA: Desarma(); break;
    case E::ARMA: Arma(true); break;
    case E::SUELTA_TRAMPA: Arma(false); break;
    case E::ATADO:
        if (registro.trampa != nullptr && registro.trampa != bicho)
            registro.trampa->RecibeEvento(E::TRAMPA_SUELTA, dueno);
        registro.trampa = bicho;
        break;
    case E::DESATADO: registro.trampa = nullptr; break;
    default: break;
    }
}

int32_t ComporBomba::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    RegistroBomba& r = registro;
    if (Campos(d, f, &r.estado, &r.reservado, &r.unidades, &r.radioFin) != 0) return 1;
    if (GrabaCargaBicho(d, &r.trampa, f) != 0) return 1;
    if (Campos(d, f, &r.reservado2, &r.radioIni, &r.altura, &r.velExpansion, &r.duracion, &r.efecto, &r.brazos,
               &r.numTrozos, &r.cuenta, &r.retardo) != 0)
        return 1;
    if (GrabaCargaTexto(d, r.trozos, f) != 0 || Campos(d, f, &r.golpeada, &r.periodoIcono) != 0) return 1;
    if (d != CARGA) return 0;
    r.sonido = 0;
    constexpr uint32_t BITS = RegistroBomba::EXPLOTADA | RegistroBomba::SIN_RETARDO | RegistroBomba::ARMADA;
    if ((r.estado & ~BITS) != 0 || !IsMarca(r.golpeada) || r.retardo < 0) return 1;
    if (((r.estado & RegistroBomba::SIN_RETARDO) != 0) != (r.retardo == 0)) return 1;
    if (r.cuenta > uint32_t(r.retardo) || !(r.periodoIcono >= 1.0f && r.periodoIcono <= float(r.retardo) + 1.0f))
        return 1;
    if (r.efecto < 0 || r.efecto > 2) return 1;
    // The ticking goes on in the loop the world was saved with, once the bomb is known to be sound.
    if (IsArmada() && !(r.estado & RegistroBomba::EXPLOTADA)) r.sonido = BuscaTicTacGuardado();
    return 0;
}

// ---- The event-driven bomb -----------------------------------------------------------------

void ComporBombaRetardo::LimpiaCampos() { registro = RegistroBombaRetardo{}; }

int32_t ComporBombaRetardo::Inicializa(const NodoDatos* nodo)
{
    LimpiaCampos();
    if (Compor::Inicializa(nodo) != 0) return 1;
    registro.brazos = Entero(nodo, "NUM_BRAZOS", 5);
    registro.numTrozos = Entero(nodo, "NUM_TROZOS", 3);
    LeeTexto(nodo, "TROZOS", registro.trozos, "CscTierra");
    registro.eventoLanza = LeeIdentificador(nodo, "EVENTO_QUE_LANZA", 32);
    registro.eventoExplota = LeeIdentificador(nodo, "EVENTO_QUE_ME_HACE_EXPLOTAR", 32);
    return 0;
}

int32_t ComporBombaRetardo::SetDueno(Bicho* nuevoDueno)
{
    if (ComporObjeto::SetDueno(nuevoDueno) != 0) return 1;
    if (dueno != nullptr) dueno->PonEstado(PALABRA_COMPOR_2, MASCARA_B);
    return 0;
}

void ComporBombaRetardo::PostActualiza()
{
    if (dueno != nullptr && registro.eventoExplota != 0) EncolaEventoBichoIntendencia(registro.eventoExplota, dueno);
}

void ComporBombaRetardo::Actualiza()
{
    if (registro.explotada && dueno != nullptr) BorraBichoMundo(dueno);
}

void ComporBombaRetardo::Explota()
{
    if (dueno == nullptr) return;
    const Vector3D posicion = dueno->GetPosicion();
    CreaExplosionMundo(posicion, dueno->GetPoligono(), EXPLOSION_BOMBA, dueno);
    CreaEfectosExplosionMundo(posicion, dueno->GetPoligono(), EFECTO_BOMBA);
    TerminaExplosivo(dueno);
    dueno->QuitaEstado(PALABRA_COMPOR_2, MASCARA_B);
    registro.activada = 0;
    registro.explotada = 1;
}

void ComporBombaRetardo::RecibeEvento(int32_t codigo, void*)
{
    if (codigo == E::USADO && !registro.activada) {
        registro.activada = 1;
        registro.explotada = 0;
        if (registro.eventoLanza != 0) LanzaEventoIntendencia(registro.eventoLanza);
    } else if (codigo == E::EVENTO_MISION && registro.eventoExplota != 0 && !registro.explotada) {
        Explota();
    }
}

int32_t ComporBombaRetardo::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    RegistroBombaRetardo& r = registro;
    if (Campos(d, f, &r.activada, &r.explotada, &r.brazos, &r.numTrozos) != 0) return 1;
    if (GrabaCargaTexto(d, r.trozos, f) != 0 || Campos(d, f, &r.eventoLanza, &r.eventoExplota) != 0) return 1;
    return d == CARGA && (!IsMarca(r.activada) || !IsMarca(r.explotada)) ? 1 : 0;
}

// ---- The barrel ----------------------------------------------------------------------------

int32_t ComporBarril::SetDueno(Bicho* nuevoDueno)
{
    if (ComporObjeto::SetDueno(nuevoDueno) != 0) return 1;
    if (dueno == nullptr) return 0;
    dueno->PonEstado(PALABRA_COMPOR_1, OBJETO_HOSTIL);
    dueno->SetSinResaltado(1);
    return 0;
}

void ComporBarril::Explota()
{
    if (dueno == nullptr || explotado) return;
    explotado = 1;
    const Vector3D posicion = dueno->GetPosicion();
    CreaExplosionMundo(posicion, dueno->GetPoligono(), EXPLOSION_BARRIL, dueno);
    CreaEfectoExplosion(posicion, dueno->GetPoligono(), EFECTO_BARRIL);
    TerminaExplosivo(dueno);
}

void ComporBarril::RecibeEvento(int32_t codigo, void* parametro)
{
    Bicho* bicho = static_cast<Bicho*>(parametro);
    switch (codigo) {
    case E::IMPACTO: {
        const auto* impacto = static_cast<const ImpactoBicho*>(parametro);
        if (impacto == nullptr || impacto->descriptor == nullptr) break;
        switch (impacto->descriptor->codigo) {
        case 1:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 13: Explota(); break;
        default: break;
        }
        break;
    }
    case E::CONTACTO:
        if (bicho != nullptr && bicho->GetMotor() != nullptr &&
            (bicho->GetTipoColision() == COLISION_VEHICULO_PESADO || bicho->GetTipoColision() == COLISION_VEHICULO))
            Explota();
        break;
    case E::LLEVADO:
        if (portador != nullptr || dueno == nullptr) break;
        portador = bicho;
        dueno->SetPortador(bicho);
        dueno->PonAnimacion(IndiceAnimacion(s_quieto, "LLEV_POR_COMANDO_QUIETO"), 0.0f, 1.0f);
        dueno->SetSinResaltado(0);
        break;
    case E::DEJADO:
        if (portador == nullptr || dueno == nullptr) break;
        portador = nullptr;
        dueno->SetPortador(nullptr);
        dueno->PonAnimacion(IndiceAnimacion(s_base, "BASE"), 0.0f, 1.0f);
        dueno->SetSinResaltado(1);
        break;
    default: break;
    }
}

int32_t ComporBarril::SerializaCampos(int32_t d, FlujoGrabaCarga* f) { return GrabaCargaBicho(d, &portador, f); }
