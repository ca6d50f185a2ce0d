#include "frontend/Briefing/ComandoBriefing.h"

#include "base/CompararTextos.h"
#include "data/NodoDatos.h"
#include "data/TablaTextos.h"
#include "frontend/Briefing/EntornoBriefing.h"
#include "frontend/Briefing/ReproductorBriefing.h"

bool LeeTextoComando(const NodoDatos* parametros, const char* clave, std::string& salida)
{
    const NodoDatos* nodo = parametros ? parametros->GetHijo(clave) : nullptr;
    const char* texto = nodo ? nodo->ValorTexto() : nullptr;
    if (texto == nullptr) return false;
    salida = texto;
    return true;
}

namespace {

// A four-character code parameter: its first four characters, the first in the highest byte.
bool LeeCodigo(const NodoDatos* parametros, const char* clave, uint32_t& salida)
{
    std::string texto;
    if (!LeeTextoComando(parametros, clave, texto)) return false;
    salida = TablaTextos::Identificador(texto.c_str());
    return true;
}

}  // namespace

ComandoBriefing::~ComandoBriefing() = default;

bool ComandoBriefing::Libera()
{
    const bool antes = configurado != 0;
    configurado = 0;
    return antes;
}

bool ComandoBriefing::IsOcupado() { return --cuenta > 0; }

int32_t ComandoBriefing::Configura(ReproductorBriefing* reproductor, const NodoDatos* parametros)
{
    Libera();
    dueno = reproductor;
    timer = parametros ? parametros->GetInt("TIMER", 0) : 0;
    cuenta = 0;
    iniciado = 0;
    configurado = 1;
    const int32_t resultado = LeeParametros(parametros);
    if (resultado != 0) configurado = 0;
    return resultado;
}

void ComandoBriefingFondo::Inicia() { dueno->LanzaEnFondo(this); }

bool ComandoBriefingFondo::IsActivo()
{
    Actualiza();
    if (!terminando) return true;
    return --cuentaPermanencia > 0;
}

void ComandoBriefingFondo::SetTerminando(bool valor)
{
    if (terminando || !valor) return;
    terminando = 1;
    cuentaPermanencia = permanencia;
}

int32_t CBEspera::LeeParametros(const NodoDatos* parametros)
{
    (void)parametros;
    cuentaPropia = timer;
    avisado = 0;
    return 0;
}

void CBEspera::SetCuenta(int32_t n)
{
    cuentaPropia = n;
    cuenta = n;
}

// A channel wait is also held for its TIMER: the player's remaining count keeps it. In a network
// game a voice or video may end at different times on each peer: the end of this peer's wait is
// announced to all, and the wait goes on only once the release of every player's end has come.
bool CBEspera::IsOcupado()
{
    if (canal == CANAL_TIEMPO) return --cuentaPropia >= 1;
    RedBriefing* red = dueno->GetRed();
    const bool canalRed = (canal >= CANAL_WAVE && canal < CANAL_WAVE + 4) || canal == CANAL_VIDEO;
    if (red == nullptr || !canalRed) return dueno->SigueEnFondo(canal);
    if (avisado == 0) {
        if (dueno->SigueEnFondo(canal)) return true;
        avisado = 1;
        red->PideFinWave();
        return true;
    }
    return !dueno->TomaLiberacionRed();
}

int32_t CBEsperaMensaje::LeeParametros(const NodoDatos* parametros)
{
    recibido = 0;
    mensaje.clear();
    return LeeTextoComando(parametros, "MENSAJE", mensaje) ? 0 : 1;
}

// An unconfigured wait never matches: it waits for the skip or the end of the briefing.
void CBEsperaMensaje::RecibeMensaje(const char* texto)
{
    if (configurado && texto && IgualesSinMayusculas(mensaje, texto)) recibido = 1;
}

void CBEsperaMensaje::Termina()
{
    recibido = 1;
    SetCuenta(0);
}

int32_t CBEsperaEvento::LeeParametros(const NodoDatos* parametros)
{
    recibido = 0;
    evento = 0;
    return LeeCodigo(parametros, "EVENTO", evento) ? 0 : 1;
}

void CBEsperaEvento::RecibeEvento(uint32_t codigo)
{
    if (codigo == evento) recibido = 1;
}

void CBEsperaEvento::Termina()
{
    recibido = 1;
    SetCuenta(0);
}

int32_t CBGoto::LeeParametros(const NodoDatos* parametros)
{
    std::string etiqueta;
    indice = -1;
    if (!LeeTextoComando(parametros, "ETIQ", etiqueta)) return 1;
    indice = dueno->BuscaEtiqueta(etiqueta.c_str());
    return 0;
}

void CBGoto::Inicia()
{
    if (indice != -1) dueno->SaltaA(indice);
}

bool CBGoto::IsOcupado()
{
    if (indice != -1 && !dueno->IsSaltoPendiente()) dueno->SaltaA(indice);
    return ComandoBriefing::IsOcupado();
}

int32_t CBIfGoto::LeeParametros(const NodoDatos* parametros)
{
    std::string var, verdadero, falso;
    flag = indiceVerdadero = indiceFalso = -1;
    if (!LeeTextoComando(parametros, "VAR", var) || !LeeTextoComando(parametros, "GOTO_TRUE", verdadero)) return 1;
    flag = dueno->Entorno().GetIndiceFlag(var.c_str());
    indiceVerdadero = dueno->BuscaEtiqueta(verdadero.c_str());
    if (LeeTextoComando(parametros, "GOTO_FALSE", falso)) indiceFalso = dueno->BuscaEtiqueta(falso.c_str());
    return 0;
}

// A flag the mission does not have makes no jump.
void CBIfGoto::Inicia()
{
    if (flag < 0) return;
    if (dueno->Entorno().GetValorFlag(flag) != 0)
        dueno->SaltaA(indiceVerdadero);
    else if (indiceFalso != -1)
        dueno->SaltaA(indiceFalso);
}

int32_t CBOnEscGoto::LeeParametros(const NodoDatos* parametros)
{
    destino = -1;
    std::string etiqueta;
    const bool conEtiqueta = LeeTextoComando(parametros, "ETIQ", etiqueta);
    const bool conFin = parametros && parametros->GetHijo("END") != nullptr;
    if (conEtiqueta == conFin) return 1;
    if (conFin) return parametros->GetBool("END", false) ? 0 : 1;
    destino = dueno->BuscaEtiqueta(etiqueta.c_str());
    return 0;
}

void CBOnEscGoto::Inicia() { dueno->SetSaltoEscape(destino); }

int32_t CBLanzaEvento::LeeParametros(const NodoDatos* parametros)
{
    evento = 0;
    return LeeCodigo(parametros, "EVENTO", evento) ? 0 : 1;
}

void CBLanzaEvento::Inicia()
{
    if (dueno->Entorno().HayMundo()) dueno->Entorno().LanzaEvento(evento);
}

void CBRunJuego::Inicia() { dueno->SetJuegoActivo(valor); }

int32_t CBDrawJuego::LeeParametros(const NodoDatos* parametros)
{
    paraSiempre = parametros && parametros->GetBool("PARASIEMPRE", false);
    return 0;
}

void CBDrawJuego::Inicia()
{
    dueno->SetJuegoPintado(valor);
    EntornoBriefing& entorno = dueno->Entorno();
    if (valor) {
        entorno.SetPintaMision(true);
        entorno.RestauraVolumenAmbiente();
    } else {
        if (paraSiempre) entorno.SetPintaMision(false);
        entorno.SilenciaAmbiente();
    }
}

void CBSoundOff::Inicia()
{
    if (!dueno->IsJuegoActivo()) dueno->Entorno().ParaSonidos();
}

void CBVolumenCero::Inicia()
{
    EntornoBriefing& entorno = dueno->Entorno();
    dueno->SetVolumenGuardado(entorno.GetVolumen());
    entorno.SetVolumen(0.0f);
}

void CBRestauraVolumen::Inicia() { dueno->Entorno().SetVolumen(dueno->GetVolumenGuardado()); }

void CBInvulnerable::Inicia() { dueno->Entorno().SetInvulnerable(); }

void CBDetiene::Inicia() { dueno->DetieneFondo(canal); }

void CBQuitaCara::Inicia() { dueno->QuitaCara(); }
