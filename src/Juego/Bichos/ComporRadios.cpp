#include "Juego/Bichos/ComporRadios.h"

#include <cstring>
#include <string>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Geometria/SueloMundo.h"
#include "base/AngulosBinarios.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"
#include "data/NombreDatos.h"
#include "platform/Plataforma.h"
#include "sound/GestorMusica.h"
#include "sound/GestorSonidosStream.h"

namespace {

// The owner's word of the use bits the cursors read.
constexpr PalabraEstadoBicho PALABRA_USOS = PALABRA_COMPOR_2;

// A four-character event id from the first characters of the key's text; 0 without one.
uint32_t LeeEvento(const NodoDatos* nodo, const char* clave)
{
    char texto[33] = {};
    nodo->GetCadena(clave, texto, sizeof texto, "");
    return texto[0] != '\0' ? EmpaquetaCodigo(texto) : 0;
}

// A fixed text field of `n` bytes: saved as it stands; loaded, it ends at its first zero or at
// the field's end.
int32_t Texto(int32_t d, FlujoGrabaCarga* f, char* campo, uint32_t n)
{
    if (GrabaCargaBytes(f, d, campo, n) != 0) return 1;
    campo[n] = '\0';
    return 0;
}

void Avisa(const char* quien, const char* nombre, const char* motivo)
{
    std::string aviso = quien;
    aviso += ": the name \"";
    aviso += nombre;
    aviso += "\" ";
    aviso += motivo;
    aviso += "; refused\n";
    plataforma::SalidaDepuracion(aviso.c_str());
}

// The data key of each phase's lists.
const char* const kClavesFase[ComporRadio::NUM_FASES] = {"SONIDOS_INICIALES", "SONIDOS_ANTES_TELK",
                                                         "SONIDOS_ESPERANDO_HUIDA", "SONIDOS_ESPERANDO_HUIDA",
                                                         "SONIDOS_INVASION"};
// The key of each speaker group's list inside a phase node.
const char* const kClavesGrupo[ComporRadio::NUM_GRUPOS] = {"ALIADOS", "TELK"};

// Reads a list of names; false when a name has 21 characters or more.
bool LeeLista(const NodoDatos* lista, std::vector<ComporRadio::Nombre>& nombres)
{
    if (lista == nullptr) return true;
    nombres.reserve(8);
    for (int32_t i = 0; i < lista->GetNumHijos(); ++i) {
        const NodoDatos* hijo = lista->GetHijoIndice(i);
        if (hijo == nullptr) continue;
        char texto[256] = {};
        hijo->ValorCadena(texto, sizeof texto);
        if (std::strlen(texto) >= ComporRadio::TAM_NOMBRE) {
            Avisa("ComporRadio", texto, "is longer than 20 characters");
            return false;
        }
        ComporRadio::Nombre nombre{};
        std::memcpy(nombre.data(), texto, std::strlen(texto));
        if (nombres.size() == nombres.capacity()) nombres.reserve(nombres.size() + 4);
        nombres.push_back(nombre);
    }
    return true;
}

int32_t Valores(int32_t, FlujoGrabaCarga*) { return 0; }

template <typename T, typename... R>
int32_t Valores(int32_t d, FlujoGrabaCarga* f, T* campo, R*... resto)
{
    return GrabaCargaValor(d, campo, f) != 0 ? 1 : Valores(d, f, resto...);
}

}  // namespace

// ---- Radio --------------------------------------------------------------------------------------

ComporRadio::~ComporRadio()
{
    Libera();
    DestruyeBase();
}

void ComporRadio::LimpiaCampos()
{
    eventoTelk = eventoAliado = eventoCodigos = eventoHuida = 0;
    sonido = 0;
    std::memset(directorio, 0, sizeof directorio);
    fase = 0;
    suscrita = 0;
    for (std::vector<Nombre>& l : listas) std::vector<Nombre>().swap(l);
    generador.Libera();
    generador.Siembra("RADIO");
    ultimoFichero.clear();
}

uint8_t ComporRadio::Libera()
{
    if (inicializado) {
        if (sonido != 0 && g_GestorSonidosStream != nullptr && g_GestorSonidosStream->IsActivo(sonido))
            g_GestorSonidosStream->Para(sonido);
        sonido = 0;
        for (std::vector<Nombre>& l : listas) std::vector<Nombre>().swap(l);
        generador.Libera();
    }
    return Compor::Libera();
}

int32_t ComporRadio::GetCodigoTipo() const { return TPB_RADIO; }

int32_t ComporRadio::Inicializa(const NodoDatos* nodo)
{
    LimpiaCampos();
    if (Compor::Inicializa(nodo) != 0 || nodo == nullptr) return 1;
    eventoTelk = LeeEvento(nodo, "EVENTO_TELK");
    eventoAliado = LeeEvento(nodo, "EVENTO_ALIADO");
    eventoCodigos = LeeEvento(nodo, "EVENTO_CODIGOS");
    eventoHuida = LeeEvento(nodo, "EVENTO_HUIDA");
    const NodoDatos* config = nodo->GetHijo("CONFIG_SONIDOS");
    if (config == nullptr) return 0;
    char carpeta[256] = {};
    config->GetCadena("DIRECTORIO", carpeta, sizeof carpeta, "");
    if (std::strlen(carpeta) > TAM_DIRECTORIO) {
        Avisa("ComporRadio", carpeta, "is longer than 80 characters");
        Libera();
        return 1;
    }
    std::memcpy(directorio, carpeta, std::strlen(carpeta));
    for (int32_t f = 0; f < NUM_FASES; ++f) {
        const NodoDatos* nodoFase = config->GetHijo(kClavesFase[f]);
        for (int32_t g = 0; g < NUM_GRUPOS && nodoFase != nullptr; ++g) {
            if (!LeeLista(nodoFase->GetHijo(kClavesGrupo[g]), GetLista(f, g))) {
                Libera();
                return 1;
            }
        }
    }
    return 0;
}

int32_t ComporRadio::SetDueno(Bicho* nuevoDueno)
{
    if (Compor::SetDueno(nuevoDueno) != 0) return 1;
    if (dueno != nullptr) {
        dueno->SetTipoCompor(TPB_RADIO, nullptr);
        dueno->PonEstado(PALABRA_USOS, USO_RADIO);
    }
    return 0;
}

void ComporRadio::Actualiza()
{
    if (suscrita || dueno == nullptr) return;
    if (eventoCodigos != 0) EncolaEventoBichoIntendencia(eventoCodigos, dueno);
    if (eventoHuida != 0) EncolaEventoBichoIntendencia(eventoHuida, dueno);
    suscrita = 1;
}

void ComporRadio::RecibeEvento(int32_t codigo, void* parametro)
{
    if (codigo == EVENTO_MISION && parametro != nullptr) {
        const uint32_t id = *static_cast<const uint32_t*>(parametro);
        if (id != 0 && id == eventoCodigos) fase = 1;
        if (id != 0 && id == eventoHuida) fase = 3;
        return;
    }
    if (codigo != EVENTO_USO || parametro == nullptr) return;
    Bicho* usuario = static_cast<Bicho*>(parametro);
    Reproduce(usuario);
    if (fase == 1 && usuario->IsEstado(PALABRA_ENTIDAD, PERSONAJE_MORIBUNDO) && eventoTelk != 0) {
        LanzaEventoIntendencia(eventoTelk);
        fase = 2;
    }
}

void ComporRadio::Reproduce(Bicho* usuario)
{
    if (sonido != 0 && g_GestorSonidosStream != nullptr && g_GestorSonidosStream->IsActivo(sonido))
        g_GestorSonidosStream->Para(sonido);
    sonido = 0;
    if (fase < 0 || fase >= NUM_FASES) return;
    const int32_t grupo = GetIdentidadBicho(usuario) == IDENTIDAD_ALIADO_SCRIPT ? 1 : 0;
    const std::vector<Nombre>& lista = GetLista(fase, grupo);
    if (lista.empty()) return;
    const size_t i = lista.size() == 1 ? 0 : size_t(generador.Siguiente()) % lista.size();
    // The folder and the name, read from data or from a saved game, stay inside the data folders.
    const std::string fichero = std::string(directorio) + lista[i].data();
    if (!IsNombreDatosSeguro(fichero.c_str())) {
        Avisa("ComporRadio", fichero.c_str(), "leaves the data folder");
        return;
    }
    ultimoFichero = fichero;
    if (g_GestorSonidosStream != nullptr) sonido = g_GestorSonidosStream->Reproduce(fichero.c_str(), 0, 1.0f, 0);
}

int32_t ComporRadio::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    // A handle read back names nothing this program plays: the message is not heard again.
    uint32_t manejador = sonido;
    if (Valores(d, f, &eventoTelk, &eventoAliado, &eventoCodigos, &eventoHuida, &manejador) != 0 ||
        Texto(d, f, directorio, TAM_DIRECTORIO) != 0 || Valores(d, f, &fase, &suscrita) != 0)
        return 1;
    if (d == CARGA && (fase < 0 || fase >= NUM_FASES)) return 1;
    uint32_t cuentas[NUM_LISTAS] = {};
    for (int32_t i = 0; i < NUM_LISTAS; ++i) {
        cuentas[i] = uint32_t(listas[i].size());
        if (GrabaCargaValor(d, &cuentas[i], f) != 0) return 1;
    }
    for (int32_t i = 0; i < NUM_LISTAS; ++i) {
        uint32_t cuenta = uint32_t(listas[i].size());
        if (GrabaCargaValor(d, &cuenta, f) != 0) return 1;
        if (d == CARGA) {
            // The count must agree with the one kept apart and fit in the bytes present.
            if (cuenta != cuentas[i] || uint64_t(cuenta) * TAM_NOMBRE > f->GetRestantes()) return 1;
            listas[i].assign(cuenta, Nombre{});
        }
        for (Nombre& n : listas[i]) {
            if (GrabaCargaBytes(f, d, n.data(), TAM_NOMBRE) != 0) return 1;
            n[TAM_NOMBRE - 1] = '\0';
        }
    }
    uint32_t presente = 1;
    uint8_t sembrado = generador.IsSembrado() ? 1 : 0;
    if (Valores(d, f, &presente, &sembrado) != 0) return 1;
    uint32_t estadoGenerador[2] = {generador.GetEstado(), 0};
    if (sembrado && Valores(d, f, &estadoGenerador[0], &estadoGenerador[1]) != 0) return 1;
    if (d == CARGA) {
        sonido = 0;
        generador.Libera();
        if (sembrado) generador.Restaura(estadoGenerador[0]);
    }
    return 0;
}

// ---- Simple radio -------------------------------------------------------------------------------

void ComporRadioSimple::LimpiaCampos()
{
    eventoQueLanza = 0;
    std::memset(tooltip, 0, sizeof tooltip);
}

int32_t ComporRadioSimple::GetCodigoTipo() const { return TPB_RADIO_SIMPLE; }

int32_t ComporRadioSimple::Inicializa(const NodoDatos* nodo)
{
    LimpiaCampos();
    if (Compor::Inicializa(nodo) != 0) return 1;
    if (nodo == nullptr) return 0;
    eventoQueLanza = LeeEvento(nodo, "EVENTO_QUE_LANZA");
    nodo->GetCadena("TOOLTIP", tooltip, sizeof tooltip, "");
    return 0;
}

int32_t ComporRadioSimple::SetDueno(Bicho* nuevoDueno)
{
    if (Compor::SetDueno(nuevoDueno) != 0) return 1;
    if (dueno != nullptr) {
        dueno->SetTipoCompor(TPB_RADIO_SIMPLE, nullptr);
        dueno->PonEstado(PALABRA_USOS, ComporRadio::USO_RADIO);
    }
    return 0;
}

void ComporRadioSimple::PostActualiza()
{
    if (dueno != nullptr && tooltip[0] != '\0') dueno->SetTextoAyuda(EmpaquetaCodigo(tooltip));
}

void ComporRadioSimple::RecibeEvento(int32_t codigo, void*)
{
    if (codigo == EVENTO_USO && eventoQueLanza != 0) LanzaEventoIntendencia(eventoQueLanza);
}

int32_t ComporRadioSimple::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    if (GrabaCargaValor(d, &eventoQueLanza, f) != 0) return 1;
    return Texto(d, f, tooltip, TAM_TOOLTIP);
}

// ---- Telephone ----------------------------------------------------------------------------------

namespace {

const uint32_t CODIGO_TIMBRE = EmpaquetaCodigo("RING");
const char* const FICHERO_CONVERSACION = "CONVTELE.WAV";
constexpr int32_t NUMERO_A_PUNTO = 0;

// A position node: "XYZ" and "ESC", and the floor polygon under it in that scene; the scene's
// number, -1 when it is unknown.
int32_t LeePosicion(const NodoDatos* nodo, PosMundo& pos)
{
    float v[3] = {};
    nodo->GetVector3("XYZ", v, 0.0f, 0.0f, 0.0f);
    pos = {v[0], v[1], v[2], nullptr};
    char escena[51] = {};
    nodo->GetCadena("ESC", escena, sizeof escena, "");
    const int32_t numero = escena[0] != '\0' ? GetNumEscenarioMundo(escena) : -1;
    if (numero >= 0) pos.poligono = GetPoligonoBajoPuntoMundo(numero, {v[0], v[1], v[2]});
    return numero;
}

uint32_t LeeAngulo(const NodoDatos* nodo, const char* clave)
{
    const NodoDatos* hijo = nodo->GetHijo(clave);
    return hijo != nullptr ? hijo->ComoAngulo() : 0;
}

}  // namespace

void ComporTelefono::LimpiaCampos()
{
    estado = REPOSO;
    std::memset(hermano, 0, sizeof hermano);
    std::memset(llamado, 0, sizeof llamado);
    llamante = bichoLlamado = nullptr;
    posDestino = {};
    tiempoBuena = 100;
    tiempoErronea = 50;
    tiempoSonando = 100;
    tiempoHastaCoger = 50;
    cuenta = 0;
    eventoLlamadaBuena = 0;
    sonidoTimbre = 0;
    datos = {};
    escenarioVista = -1;
    giroVista = inclinacionVista = 0;
    zoomVista = 0.0f;
}

int32_t ComporTelefono::GetCodigoTipo() const { return TPB_TELEFONO; }

int32_t ComporTelefono::Inicializa(const NodoDatos* nodo)
{
    LimpiaCampos();
    if (Compor::Inicializa(nodo) != 0) return 1;
    if (nodo != nullptr) {
        nodo->GetNombre("TOKEN_HERMANO", hermano, "");
        nodo->GetNombre("TOKEN_BICHO_AL_QUE_LLAMAN", llamado, "");
        if (nodo->GetBool("CON_VENTANA_DRAMATICA", false)) {
            if (const NodoDatos* vista = nodo->GetHijo("POS_DRAMATICA")) {
                escenarioVista = LeePosicion(vista, datos.vista.posicion);
                datos.vista.tipo = 1;
            }
            giroVista = LeeAngulo(nodo, "ANGGIRO");
            inclinacionVista = LeeAngulo(nodo, "ANGINCL");
            zoomVista = nodo->GetFloat("NIVELZOOM", 0.0f);
        }
        if (const NodoDatos* destino = nodo->GetHijo("POS_A_LA_QUE_MANDAR")) LeePosicion(destino, posDestino);
        tiempoBuena = nodo->GetInt("TIEMPO_ENGANCHADO_LLAMADA_BUENA", 100);
        tiempoErronea = nodo->GetInt("TIEMPO_ENGANCHADO_LLAMADA_ERRONEA", 50);
        tiempoSonando = nodo->GetInt("TIEMPO_SONANDO", 100);
        tiempoHastaCoger = nodo->GetInt("TIEMPO_HASTA_COGER_TELEFONO", 50);
        eventoLlamadaBuena = LeeEvento(nodo, "EVENTO_AL_HACER_LLAMADA_BUENA");
    }
    return HaySonidoFisico() && PrecargaSonido(CODIGO_TIMBRE) != 0 ? 1 : 0;
}

int32_t ComporTelefono::SetDueno(Bicho* nuevoDueno)
{
    if (Compor::SetDueno(nuevoDueno) != 0) return 1;
    PublicaTipo();
    Usable(true);
    return 0;
}

void ComporTelefono::PostActualiza()
{
    if (hermano[0] != '\0') datos.bichoHermano = BuscaBichoMundoEnCurso(hermano);
    if (llamado[0] != '\0') bichoLlamado = BuscaBichoMundoEnCurso(llamado);
}

void ComporTelefono::Usable(bool usable)
{
    if (dueno == nullptr) return;
    if (usable)
        dueno->PonEstado(PALABRA_USOS, USO_TELEFONO);
    else
        dueno->QuitaEstado(PALABRA_USOS, USO_TELEFONO);
}

void ComporTelefono::ParaTimbre()
{
    if (sonidoTimbre != 0) ParaSonido(sonidoTimbre);
    sonidoTimbre = 0;
}

void ComporTelefono::RecibeEvento(int32_t codigo, void* parametro)
{
    switch (codigo) {
    case EVENTO_DESCOLGADO: Descolgado(static_cast<const LlamadaTelefono*>(parametro)); break;
    case EVENTO_COLGADO: Cuelga(); break;
    case EVENTO_ENTRANTE: Entrante(parametro != nullptr && *static_cast<const uint8_t*>(parametro) != 0); break;
    default: break;
    }
}

void ComporTelefono::Descolgado(const LlamadaTelefono* llamada)
{
    if (llamada == nullptr) return;
    llamante = llamada->llamante;
    const bool buena = llamada->puedoMandarAPunto != 0;
    switch (estado) {
    case REPOSO: {
        Bicho* otro = datos.bichoHermano;
        const auto* suyos = otro != nullptr && otro->GetTipoCompor() == TPB_TELEFONO
                                ? static_cast<const DatosTelefono*>(otro->GetDatosTipo())
                                : nullptr;
        if (otro == nullptr || (suyos != nullptr && suyos->enUso != 0)) return;
        uint8_t correcta = buena ? 1 : 0;
        otro->RecibeEvento(EVENTO_ENTRANTE, &correcta);
        cuenta = tiempoSonando;
        estado = buena ? LLAMANDO_BUENA : LLAMANDO_ERRONEA;
        datos.enUso = 1;
        datos.sonando = 0;
        Usable(false);
        if (buena && eventoLlamadaBuena != 0) LanzaEventoIntendencia(eventoLlamadaBuena);
        break;
    }
    case SONANDO_ERRONEA:
    case SONANDO_BUENA:
        ParaTimbre();
        cuenta = estado == SONANDO_BUENA ? tiempoBuena : tiempoErronea;
        datos.sonando = 0;
        datos.enUso = 1;
        Usable(false);
        if (estado == SONANDO_BUENA) {
            ReproduceSonidoMusica(FICHERO_CONVERSACION, VOLUMEN);
            estado = HABLANDO_BUENA;
        } else {
            estado = HABLANDO_ERRONEA;
        }
        break;
    default: break;
    }
}

void ComporTelefono::Entrante(bool buena)
{
    cuenta = tiempoSonando;
    datos.sonando = 1;
    ParaTimbre();
    if (dueno != nullptr)
        sonidoTimbre = ReproduceSonidoPosicional(CODIGO_TIMBRE, dueno->GetPosicion(), dueno->GetEscenario(), VOLUMEN);
    estado = buena ? SONANDO_BUENA : SONANDO_ERRONEA;
}

void ComporTelefono::Actualiza()
{
    switch (estado) {
    case LLAMANDO_ERRONEA:
    case LLAMANDO_BUENA:
    case HABLANDO_ERRONEA:
    // A good call answered counts its own time down too: left to the calling set alone, it would
    // hold the line for ever when that set is gone.
    case HABLANDO_BUENA:
        if (cuenta > 0) --cuenta;
        if (cuenta <= 0) Cuelga();
        break;
    case SONANDO_ERRONEA:
    case SONANDO_BUENA:
        if (cuenta > 0) {
            if (bichoLlamado != nullptr && cuenta == tiempoSonando - tiempoHastaCoger)
                bichoLlamado->RecibeEvento(EVENTO_VEN_A_COGER, dueno);
            --cuenta;
        }
        if (cuenta <= 0) Cuelga();
        break;
    default: break;
    }
}

void ComporTelefono::Cuelga()
{
    switch (estado) {
    case LLAMANDO_ERRONEA:
    case LLAMANDO_BUENA: {
        datos.enUso = 0;
        Bicho* otro = datos.bichoHermano;
        const auto* suyos = otro != nullptr && otro->GetTipoCompor() == TPB_TELEFONO
                                ? static_cast<const DatosTelefono*>(otro->GetDatosTipo())
                                : nullptr;
        if (suyos != nullptr && (suyos->enUso != 0 || suyos->sonando != 0)) otro->RecibeEvento(EVENTO_COLGADO, nullptr);
        if (llamante != nullptr) llamante->RecibeEvento(EVENTO_FIN_LLAMADA, nullptr);
        break;
    }
    case SONANDO_ERRONEA:
    case SONANDO_BUENA:
        ParaTimbre();
        datos.sonando = 0;
        if (bichoLlamado != nullptr) bichoLlamado->RecibeEvento(EVENTO_FIN_LLAMADA, nullptr);
        break;
    case HABLANDO_ERRONEA:
        datos.enUso = 0;
        if (bichoLlamado != nullptr) bichoLlamado->RecibeEvento(EVENTO_FIN_LLAMADA, nullptr);
        break;
    case HABLANDO_BUENA:
        datos.enUso = 0;
        if (bichoLlamado != nullptr) {
            MensajeTelefono mensaje{NUMERO_A_PUNTO, {{posDestino.x, posDestino.y, posDestino.z}, posDestino.poligono}};
            bichoLlamado->RecibeEvento(EVENTO_VE_A_PUNTO, &mensaje);
        }
        break;
    default: break;
    }
    estado = REPOSO;
    cuenta = 0;
    llamante = nullptr;
    Usable(true);
}

int32_t ComporTelefono::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    Vector3D destino{posDestino.x, posDestino.y, posDestino.z};
    Vector3D vista{datos.vista.posicion.x, datos.vista.posicion.y, datos.vista.posicion.z};
    char marca[4] = {'I', 'N', 'F', 'O'};
    int32_t tipoVista = datos.vista.tipo;
    // A ring handle read back names nothing this program plays.
    int32_t timbre = sonidoTimbre;
    if (GrabaCargaValor(d, &estado, f) != 0 || GrabaCargaPunteroBicho(d, &llamante, f) != 0 ||
        GrabaCargaPunteroBicho(d, &bichoLlamado, f) != 0 ||
        GrabaCargaPosMundo(d, &destino, &posDestino.poligono, f) != 0 ||
        Valores(d, f, &datos.enUso, &datos.sonando) != 0 || GrabaCargaPunteroBicho(d, &datos.bichoHermano, f) != 0 ||
        GrabaCargaBytes(f, d, marca, 4) != 0 || GrabaCargaPosMundo(d, &vista, &datos.vista.posicion.poligono, f) != 0 ||
        Valores(d, f, &escenarioVista, &giroVista, &inclinacionVista, &zoomVista, &tipoVista) != 0 ||
        GrabaCargaBytes(f, d, marca, 4) != 0 ||
        Valores(d, f, &tiempoBuena, &tiempoErronea, &tiempoSonando, &tiempoHastaCoger, &cuenta, &eventoLlamadaBuena,
                &timbre) != 0)
        return 1;
    if (d == CARGA) {
        if (estado < REPOSO || estado > HABLANDO_BUENA) return 1;
        posDestino.x = destino.x;
        posDestino.y = destino.y;
        posDestino.z = destino.z;
        datos.vista.posicion.x = vista.x;
        datos.vista.posicion.y = vista.y;
        datos.vista.posicion.z = vista.z;
        datos.vista.tipo = tipoVista;
        sonidoTimbre = 0;
    }
    return 0;
}
