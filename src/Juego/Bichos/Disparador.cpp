#include "Juego/Bichos/Disparador.h"

#include <cstring>

#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ServiciosDisparador.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Mapa/VolumenColision.h"
#include "base/RegistroCaras.h"
#include "data/GrabaCarga.h"

namespace {

ServiciosDisparador g_serviciosNulos;
ServiciosDisparador* g_servicios = nullptr;
bool HayServicios() { return g_servicios != nullptr; }
// Whether the installed face answers the operations of that part of the game.
bool Llena(const char* d) { return HayServicios() && g_servicios->IsParteLlena(d); }
const AltaGrupoCara ALTAS_DISPARADOR[] = {
    {"ServiciosDisparador", "the window the owner fires from, held and let go", "scenery behaviours' logic",
     [] { return Llena("scenery behaviours' logic"); }},
    {"ServiciosDisparador", "the weapon's animation-set record by name", "enemy AI", [] { return Llena("enemy AI"); }},
    {"ServiciosDisparador", "the firing timer, the shot objects and the aim-cone threshold", "weapons' impacts",
     [] { return Llena("weapons' impacts"); }},
    {"ServiciosDisparador", "what the owner sees and its line of fire", "perception",
     [] { return Llena("perception"); }},
    {"ServiciosDisparador", "the velocity of a target's motor", "motors", [] { return Llena("motors"); }},
};

ServiciosDisparador& S() { return GetServiciosDisparador(); }

constexpr uint32_t FLAG_ARMA = 0x10;
constexpr int32_t EVENTO_OBJETO_COGIDO = 150;
constexpr int32_t EVENTO_OBJETO_CAMBIADO = 151;
constexpr int32_t EVENTO_OBJETO_DEJADO = 152;
constexpr int32_t W_MUNICION_ARMA = 1;

}  // namespace

void PonServiciosDisparador(ServiciosDisparador* servicios) { g_servicios = servicios; }
ServiciosDisparador& GetServiciosDisparador() { return g_servicios != nullptr ? *g_servicios : g_serviciosNulos; }

// ---- ControlApuntado ----

void ControlApuntado::Reinicia()
{
    configurado = 0;
    dueno = nullptr;
    modo = 0;
    std::memset(registroArma, 0, sizeof registroArma);
    registroArma[4] = 2;  // the empty form: first word 0, second word 2
    frame = numFrames = 0;
    animacion = animacionArma = -1;
    punto = {};
}

void ControlApuntado::SetDueno(Bicho* bicho, const char* animacion)
{
    Reinicia();
    dueno = bicho;
    configurado = 1;
    S().LeeRegistroArma(animacion != nullptr ? animacion : "", registroArma);
}

void ControlApuntado::Para()
{
    frame = numFrames = 0;
    animacion = -1;
}

void ControlApuntado::PonModo(int32_t nuevo, const Vector3D* p)
{
    if (nuevo == modo) return;
    Para();
    if (p != nullptr) punto = *p;
    modo = nuevo;
    if (dueno == nullptr || modo == 0) return;
    ServiciosDisparador& s = S();
    const AnimacionesArma a = s.GetAnimacionesArma(dueno);
    const bool ventana = s.IsEnVentana(dueno);
    const bool postura = s.TienePosturaPropia(dueno);
    animacionArma = -1;
    switch (modo) {
    case 1:
        animacion = a.desenfundar;
        if (ventana) animacionArma = a.desenfundarArma;
        break;
    case 2: animacion = a.enfundar; break;
    case 3: animacion = a.apuntar; break;
    default: animacion = a.desenfundar; break;
    }
    if (animacion >= 0) {
        numFrames = dueno->GetFramesAnimacion(animacion);
        if ((modo == 3 || modo == 4) && !postura) {
            if (modo == 3) {
                dueno->IniciaApuntado(punto, animacion);
            } else {
                dueno->ContinuaApuntado(punto, animacion);
            }
        } else if (modo == 4) {
            // The hold: the draw animation stands still on its last frame.
            dueno->PonAnimacion(animacion, float(numFrames), 0.0f);
        } else {
            dueno->PonAnimacion(animacion, -1.0f, 1.0f);
        }
    }
    // At a window the figure the owner shows beyond it carries his weapon graphic: it plays the
    // state's weapon animation.
    if (animacionArma >= 0)
        if (Dummy* figura = dueno->GetDummy()) figura->PonAnimacion(animacionArma);
    // The owner stands as tall as its logical state says.
    if (s.TieneEstadoLogico(dueno) && dueno->GetVolumenColision() != nullptr)
        dueno->GetVolumenColision()->altura = s.GetAlturaEstado(dueno);
}

void ControlApuntado::Actualiza(const Vector3D& p)
{
    punto = p;
    if (modo == 0) return;
    if (frame < numFrames) {
        ++frame;
        if ((modo == 3 || modo == 4) && dueno != nullptr) dueno->SetObjetivoApuntado(punto);
    }
    if ((modo == 1 || modo == 3) && frame >= numFrames) PonModo(4, nullptr);
}

void ControlApuntado::Termina()
{
    Para();
    modo = 0;
}

// ---- Disparador: set-up ----

int32_t Disparador::Inicializa(const NodoDatos* nodo)
{
    Libera();
    apuntado.Reinicia();
    configurado = nodo != nullptr ? 1 : 0;
    return nodo != nullptr ? 0 : 1;
}

int32_t Disparador::SetDueno(Bicho* bicho, const char* animacion, int32_t tipoArmaPropia)
{
    dueno = bicho;
    apuntado.SetDueno(bicho, animacion);
    armas.SetDueno(bicho);
    ServiciosDisparador& s = S();
    if (temporizador == nullptr) temporizador = s.CreaTemporizador();
    if (temporizador != nullptr) s.VinculaTemporizador(temporizador, bicho);
    if (tipoArmaPropia != 0) armas.AnadeArmaPropia(tipoArmaPropia, bicho);
    EntradaArma e;
    if (tipoArmaEnMano != 0 && armas.BuscaTipo(tipoArmaEnMano, e)) {
        PonEnMano(e);
    } else {
        armas.EligeMejor(e);
        PonEnMano(e);
    }
    if (bicho != nullptr) s.SetTipoArmaEstado(bicho, tipoArmaEnMano);
    return 0;
}

void Disparador::QuitaDueno()
{
    if (temporizador != nullptr) S().LimpiaTemporizador(temporizador);
    armas.QuitaDueno();
    PonEnMano({});
    apuntado.Reinicia();
    objetivo.Limpia();
    armaPendiente = 0;
    dueno = nullptr;
}

void Disparador::Libera()
{
    apuntado.Reinicia();
    objetivo.Limpia();
    armaPendiente = 0;
    disparoCargado.Libera();
    if (temporizador != nullptr) {
        S().DestruyeTemporizador(temporizador);
        temporizador = nullptr;
    }
    armas.Libera();
    PonEnMano({});
}

void Disparador::PonEnMano(const EntradaArma& e)
{
    armaEnMano = e;
    hayArmaEnMano = e.arma != nullptr ? 1 : 0;
    tipoArmaEnMano = e.arma != nullptr ? e.arma->tipoArma : 0;
}

// ---- Weapon in hand ----

void Disparador::ActualizaArmaEnMano()
{
    armas.Actualiza(false);
    if (hayArmaEnMano == 0 || !armas.ContieneEntrada(armaEnMano)) {
        EntradaArma e;
        armas.EligeMejor(e);
        PonEnMano(e);
    }
}

void Disparador::SeleccionaPrimeraArma()
{
    if (hayArmaEnMano != 0 && armas.ContieneEntrada(armaEnMano)) return;
    EntradaArma e;
    armas.EligeMejor(e);
    PonEnMano(e);
}

bool Disparador::SeleccionaArma(int32_t tipoArma)
{
    ActualizaArmaEnMano();
    EntradaArma e;
    const bool hallada = armas.BuscaTipo(tipoArma, e);
    if (hallada) PonEnMano(e);
    if (dueno != nullptr) S().SetTipoArmaEstado(dueno, tipoArmaEnMano);
    return hallada;
}

bool Disparador::TieneArmaUtil(int32_t tipoArma)
{
    ActualizaArmaEnMano();
    EntradaArma e;
    return armas.BuscaTipo(tipoArma, e) && ListaArmas::IsUsable(e);
}

bool Disparador::IsArmaEnManoUsable() const { return ListaArmas::IsUsable(armaEnMano); }

void Disparador::RecibeEvento(int32_t codigo, Bicho* objeto)
{
    if (objeto == nullptr || !objeto->IsEstado(PALABRA_ENTIDAD, FLAG_ARMA)) return;
    if (codigo != EVENTO_OBJETO_COGIDO && codigo != EVENTO_OBJETO_CAMBIADO && codigo != EVENTO_OBJETO_DEJADO) return;
    const bool celda = codigo == EVENTO_OBJETO_DEJADO && dueno != nullptr && dueno->TieneArmaEnCelda();
    if (codigo == EVENTO_OBJETO_COGIDO || (codigo == EVENTO_OBJETO_DEJADO && !celda)) {
        armas.Actualiza(false);
        if (hayArmaEnMano == 0 || !armas.ContieneEntrada(armaEnMano)) {
            EntradaArma e;
            armas.EligeMejor(e);
            PonEnMano(e);
        }
        if (armaEnMano.arma != nullptr && armaEnMano.arma->objeto == objeto) PonEnMano({});
    }
    listaCambiada = 1;
    armas.Actualiza(true);
}

// ---- Drawing and holstering ----

void Disparador::LiberaVentana()
{
    if (dueno != nullptr) S().LiberaVentana(dueno);
}

bool Disparador::Desenfunda()
{
    if (hayArmaEnMano == 0) return false;
    apuntado.PonModo(1, nullptr);
    desenfundado = 1;
    if (dueno != nullptr && S().IsEnVentana(dueno)) S().RegistraVentana(dueno);
    estado = DISPARADOR_DESENFUNDANDO;
    return true;
}

void Disparador::Enfunda()
{
    apuntado.PonModo(2, nullptr);
    desenfundado = 0;
    LiberaVentana();
    estado = DISPARADOR_ENFUNDANDO;
}

bool Disparador::DesenfundaSiEnfundado() { return desenfundado == 0 && Desenfunda(); }

bool Disparador::EnfundaSiDesenfundado()
{
    if (desenfundado == 0) return false;
    Enfunda();
    return true;
}

void Disparador::TerminaDisparo()
{
    apuntado.Termina();
    LiberaVentana();
    estado = DISPARADOR_APUNTADO_TERMINADO;
}

void Disparador::Cancela()
{
    apuntado.Termina();
    desenfundado = 0;
    estado = DISPARADOR_REPOSO;
    LiberaVentana();
}

void Disparador::FuerzaObjetivo(const ReferenciaObjetivo* referencia)
{
    objetivoForzado = referencia != nullptr ? 1 : 0;
    if (referencia != nullptr) {
        referenciaForzada.Asigna(*referencia);
    } else {
        referenciaForzada.Limpia();
    }
}

// ---- Firing requests ----

int32_t Disparador::EscenaAjena(int32_t escena) const
{
    return dueno != nullptr && escena == GetIndiceEscenarioPoligono(dueno->GetPoligono()) ? -1 : escena;
}

bool Disparador::IniciaFuego(int32_t tipo)
{
    tipoObjetivo = tipo;
    if (temporizador != nullptr) S().IniciaTemporizador(temporizador, tipoArmaEnMano);
    estado = DISPARADOR_DISPARANDO;
    return true;
}

bool Disparador::Dispara()
{
    if (hayArmaEnMano == 0 || armaEnMano.arma->disparo == nullptr) return false;
    IniciaFuego(OBJETIVO_RECTO);
    Evalua();
    return true;
}

bool Disparador::DisparaAPosicion(const Vector3D& punto, PoligonoMapa* sector)
{
    if (hayArmaEnMano == 0 || armaEnMano.arma->disparo == nullptr) return false;
    S().DisparaAPosicion(armaEnMano.arma->disparo, punto, sector, EscenaAjena(GetIndiceEscenarioPoligono(sector)));
    puntoObjetivo = puntoMira = punto;
    sectorObjetivo = sector;
    IniciaFuego(OBJETIVO_POSICION);
    Evalua();
    return true;
}

bool Disparador::DisparaAPuntoLibre(const Vector3D& punto, PoligonoMapa* sector)
{
    if (hayArmaEnMano == 0 || armaEnMano.arma->disparo == nullptr) return false;
    S().DisparaAPuntoLibre(armaEnMano.arma->disparo, punto, EscenaAjena(GetIndiceEscenarioPoligono(sector)));
    puntoObjetivo = puntoMira = punto;
    sectorObjetivo = sector;
    IniciaFuego(OBJETIVO_PUNTO_LIBRE);
    Evalua();
    return true;
}

// One unit of the weapon item's ammunition, when the slot in hand needs it: false when none is
// left.
bool Disparador::GastaMunicion()
{
    ActualizaArmaEnMano();
    if (hayArmaEnMano == 0 || armaEnMano.arma->disparo == nullptr) return false;
    ArmaEnMano* a = armaEnMano.arma;
    if (a->usaMunicion == 0) return true;
    const int32_t municion = GetPalabraObjeto(a->objeto, W_MUNICION_ARMA);
    if (municion <= 0) return false;
    SetPalabraObjeto(a->objeto, W_MUNICION_ARMA, municion - 1);
    return true;
}

bool Disparador::PreparaDisparoBicho(Bicho* objetivo)
{
    if (objetivo == nullptr || !GastaMunicion()) return false;
    this->objetivo.SetBicho(objetivo);
    tipoObjetivo = OBJETIVO_BICHO;
    SigueObjetivo();
    return IniciaFuego(OBJETIVO_BICHO);
}

bool Disparador::PreparaDisparoObjetivo(const Vector3D& punto, PoligonoMapa* sector)
{
    if (!GastaMunicion()) return false;
    puntoObjetivo = puntoMira = punto;
    sectorObjetivo = sector;
    return IniciaFuego(OBJETIVO_PUNTO);
}

bool Disparador::PreparaDisparoObjeto(Dummy* objeto)
{
    if (objeto == nullptr || !GastaMunicion()) return false;
    objetivo.SetPunto(objeto);
    tipoObjetivo = OBJETIVO_OBJETO;
    SigueObjetivo();
    return IniciaFuego(OBJETIVO_OBJETO);
}

bool Disparador::DisparaAObjetivo(const ReferenciaObjetivo& objetivo)
{
    if (Dummy* punto = objetivo.GetDummy()) return PreparaDisparoObjeto(punto);
    Bicho* b = objetivo.GetBicho();
    return b != nullptr && PreparaDisparoBicho(b);
}

// ---- Burst mode and names ----

int32_t Disparador::GetModoRafaga() const { return temporizador != nullptr ? S().GetModoRafaga(temporizador) : 2; }

void Disparador::SetModoRafaga(int32_t modo)
{
    if (temporizador != nullptr) S().SetModoRafaga(temporizador, modo);
}

void Disparador::AvanzaModoRafaga()
{
    const int32_t modo = GetModoRafaga();
    SetModoRafaga(modo > 1 ? modo - 1 : 1);
}

const char* Disparador::GetNombreTipoArmaEnMano() const
{
    const char* nombre = hayArmaEnMano != 0 ? GetNombreTipoArma(tipoArmaEnMano) : nullptr;
    return nombre != nullptr ? nombre : "NoSeleccionado";
}

void Disparador::GetNombreModeloArma(char* buffer, int32_t longitud) const
{
    if (buffer == nullptr || longitud <= 0) return;
    const char* nombre = "";
    switch (tipoArmaEnMano) {
    case 1:
    case 17: nombre = "subfusil"; break;
    case 2:
    case 3:
    case 4:
    case 6:
    case 15: nombre = "pistola"; break;
    case 5:
    case 7:
    case 8:
    case 9:
    case 16:
    case 18: nombre = "fusil"; break;
    case 10:
    case 20: nombre = "bazooka"; break;
    case 11:
    case 12:
    case 19: nombre = "arpon"; break;
    default: break;
    }
    std::strncpy(buffer, nombre, static_cast<size_t>(longitud) - 1);
    buffer[longitud - 1] = '\0';
}
