#include "Main/Input/GrabadorInput.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "EngineGrafico/Grafico2D/ConjuntoTeclas.h"
#include "Main/Input/DispositivoInputConsola.h"
#include "Main/Input/ReproductorInputLector.h"
#include "base/ServiciosBase.h"
#include "data/SistemaFicheros.h"
#include "platform/Plataforma.h"

GrabadorInput* g_GrabadorInput = nullptr;

namespace {

// The full path of a data path under the installation folder.
std::string RutaCompleta(const std::string& nombre)
{
    char ruta[SistemaFicheros::LONGITUD_RUTA + 1] = {};
    if (g_SistemaFicheros != nullptr) g_SistemaFicheros->GetRutaCompleta(nombre.c_str(), ruta, sizeof ruta);
    return ruta;
}

}  // namespace

void GrabadorInput::Escribe(const char* texto)
{
    if (fichero == nullptr) return;
    fichero->Escribe(texto, static_cast<int32_t>(std::strlen(texto)));
}

void GrabadorInput::EscribeLinea(const char* formato, ...)
{
    if (fichero == nullptr) return;
    char linea[600];
    va_list argumentos;
    va_start(argumentos, formato);
    std::vsnprintf(linea, sizeof linea, formato, argumentos);
    va_end(argumentos);
    Escribe(linea);
}

// Before any line that is not a frame line the frames not yet written go out, so every line
// keeps its place among the frames.
void GrabadorInput::VaciaPendiente()
{
    if (racha >= 2) {
        EscribeLinea("WAIT %ld %ld\r\n", static_cast<long>(racha), static_cast<long>(bitsActuales));
        framesEscritos += racha;
    } else if (estadoPendiente) {
        EscribeLinea("STKB %ld\r\n", static_cast<long>(bitsActuales));
        framesEscritos += 1;
    }
    racha = 0;
    estadoPendiente = false;
}

void GrabadorInput::CierraFicheros()
{
    CierraFlujo(fichero);
    CierraFlujo(ficheroTraza);
}

void GrabadorInput::ReiniciaContadores()
{
    frames = racha = framesEscritos = 0;
    botonesEscritos = 0;
    teclasPad = 0;
    ejesPad[0] = ejesPad[1] = 0;
    marcaPedida = false;
    estadoPendiente = true;
}

bool GrabadorInput::AbreTraza(int32_t modo)
{
    CierraFlujo(ficheroTraza);
    if (g_SistemaFicheros != nullptr) ficheroTraza = g_SistemaFicheros->Abre(TRAZA, modo);
    return ficheroTraza != nullptr;
}

int32_t GrabadorInput::Inicia(const char* carpetaMision, const char* ficheroMision, const char* ruta,
                              bool scrollEnMargenes, bool terminal, bool conTraza)
{
    if (abierto) Termina();
    ReiniciaContadores();
    nombreFichero = ruta != nullptr ? ruta : "";
    traza = conTraza;
    if (g_SistemaFicheros != nullptr && !nombreFichero.empty()) {
        plataforma::QuitaSoloLectura(nombreFichero);
        fichero = g_SistemaFicheros->AbreDirecto(nombreFichero.c_str(), MODO_ESCRITURA);
    }
    // Without its file nothing can be recorded: that is a failure, not a silent empty recording.
    if (fichero == nullptr) {
        traza = false;
        return 1;
    }
    if (traza) AbreTraza(MODO_ESCRITURA);
    cabecera.Toma(carpetaMision, ficheroMision, scrollEnMargenes, terminal);
    cabecera.Escribe(*fichero);
    copiaCabecera = cabecera;
    abierto = true;
    return 0;
}

void GrabadorInput::Termina()
{
    if (racha > 1) EscribeLinea("WAIT %ld %ld \r\n", static_cast<long>(racha), static_cast<long>(bitsAnteriores));
    racha = 0;
    CierraFicheros();
    abierto = false;
}

void GrabadorInput::GrabaFrame(const ConjuntoTeclas& teclas, const ConjuntoTeclas& botones)
{
    ++frames;
    if (traza) {
        char separador[64];
        std::snprintf(separador, sizeof separador, "------------------------ %ld\r\n", static_cast<long>(frames));
        EscribeTraza(separador);
    }
    if (frames % 10 == 0) {
        VaciaPendiente();
        EscribeLinea("#### %ld\r\n", static_cast<long>(frames));
    }
    if (marcaPedida) {
        VaciaPendiente();
        Escribe("MAUS MARCA_PARA_EL_USUARIO---------------\r\n");
        marcaPedida = false;
    }
    if (botones.GetBits() != botonesEscritos) {
        VaciaPendiente();
        botonesEscritos = botones.GetBits();
        EscribeLinea("SMOB %ld\r\n", static_cast<long>(botonesEscritos));
    }

    bitsActuales = teclas.GetBits();
    estadoPendiente = true;
    if (bitsActuales == bitsAnteriores) {
        ++racha;
        return;
    }
    if (racha > 1)
        EscribeLinea("WAIT %ld %ld \r\n", static_cast<long>(racha), static_cast<long>(bitsAnteriores));
    else if (racha == 1)
        EscribeLinea("STKB %d \r\n", static_cast<int>(bitsAnteriores));
    framesEscritos += racha;
    racha = 1;
    bitsAnteriores = bitsActuales;
}

// Key events keep only the repeat flag of their second parameter. Wheel events carry their
// amount as a fourth number, so that a recording keeps the wheel's direction.
void GrabadorInput::GrabaEvento(const EventoInput& evento)
{
    const char* codigo = CodigoGrabacionEvento(evento.tipo);
    if (codigo == nullptr) return;
    VaciaPendiente();
    const long p2 = (evento.tipo & EVT_GRUPO_TECLADO) != 0 ? (evento.param2 & 0xFF) : evento.param2;
    if (evento.tipo == EVT_RUEDA)
        EscribeLinea("%s %ld %ld %ld %ld\r\n", codigo, static_cast<long>(evento.param1), p2,
                     static_cast<long>(evento.modificadores), static_cast<long>(evento.param3));
    else
        EscribeLinea("%s %ld %ld %ld\r\n", codigo, static_cast<long>(evento.param1), p2,
                     static_cast<long>(evento.modificadores));
}

void GrabadorInput::GrabaPerdidaCaptura()
{
    VaciaPendiente();
    Escribe("CHAN\r\n");
}

void GrabadorInput::GrabaSalidaRaton()
{
    VaciaPendiente();
    Escribe("MOUT\r\n");
}

void GrabadorInput::GrabaMovimientoPuntero(int32_t dx, int32_t dy, int32_t dz)
{
    VaciaPendiente();
    EscribeLinea("GEMO %ld %ld %ld\r\n", static_cast<long>(dx), static_cast<long>(dy), static_cast<long>(dz));
}

void GrabadorInput::GrabaEstadoPad(const EstadoJoystick& pad)
{
    const uint32_t teclas = DispositivoInputConsola::BitsTeclas(pad);
    if (fichero == nullptr || (teclas == teclasPad && pad.analogicoX == ejesPad[0] && pad.analogicoY == ejesPad[1]))
        return;
    VaciaPendiente();
    teclasPad = teclas;
    ejesPad[0] = pad.analogicoX;
    ejesPad[1] = pad.analogicoY;
    EscribeLinea("PADS %lu %ld %ld\r\n", static_cast<unsigned long>(teclas), static_cast<long>(ejesPad[0]),
                 static_cast<long>(ejesPad[1]));
}

void GrabadorInput::EscribeTraza(const char* texto)
{
    if (!traza || ficheroTraza == nullptr || texto == nullptr) return;
    ficheroTraza->Escribe(texto, static_cast<int32_t>(std::strlen(texto)));
}

// ---------------------------------------------------------------------------------------------
// Rolling quick save and quick load
// ---------------------------------------------------------------------------------------------

// The pending frames are written out (and counted as written), so that the frames recorded after
// the save are never written twice.
int32_t GrabadorInput::GuardaEstado(const char* copia, const char* estado, bool terminal, bool scroll)
{
    std::string rutaCopia, rutaEstado;
    if (!abierto || g_SistemaFicheros == nullptr || !RutaEnSalida(copia, rutaCopia) ||
        !RutaEnSalida(estado, rutaEstado))
        return 1;
    VaciaPendiente();
    CierraFlujo(fichero);
    CopiaFichero(nombreFichero.c_str(), RutaCompleta(rutaCopia).c_str(), false);
    fichero = g_SistemaFicheros->AbreDirecto(nombreFichero.c_str(), MODO_ANADIR);
    if (traza) {
        CierraFlujo(ficheroTraza);
        CopiaFichero(RutaCompleta(TRAZA).c_str(), RutaCompleta(TRAZA_GUARDADA).c_str(), false);
        AbreTraza(MODO_ANADIR);
    }

    Fichero* salida = g_SistemaFicheros->Abre(rutaEstado.c_str(), MODO_ESCRITURA);
    if (salida == nullptr) return 1;
    int32_t cx = 0, cy = 0;
    GetPosicionCursor(cx, cy);
    char linea[600];
    std::snprintf(linea, sizeof linea, "%s\r\n%ld %ld\r\n%ld\r\n%d\r\n", nombreFichero.c_str(), static_cast<long>(cx),
                  static_cast<long>(cy), static_cast<long>(frames), traza ? 1 : 0);
    salida->Escribe(linea, static_cast<int32_t>(std::strlen(linea)));
    CabeceraGrabacion actual = copiaCabecera;
    actual.Toma(copiaCabecera.carpetaMision, copiaCabecera.ficheroMision, scroll, terminal);
    actual.Escribe(*salida);
    g_SistemaFicheros->CierraFichero(salida);
    return 0;
}

// The recording's name comes from the state file, so it is only trusted as a name in the output
// folder: whatever folder the file names, the recording resumed is the one of that name there.
int32_t GrabadorInput::Reanuda(const char* copia, const char* estado)
{
    if (abierto) Termina();
    ReiniciaContadores();
    std::string rutaCopia, rutaEstado;
    if (g_SistemaFicheros == nullptr || !RutaEnSalida(copia, rutaCopia) || !RutaEnSalida(estado, rutaEstado)) return 1;
    Fichero* entrada = g_SistemaFicheros->Abre(rutaEstado.c_str(), MODO_LECTURA);
    if (entrada == nullptr) return 1;
    LectorLineas lector(entrada);
    std::string nombre, linea;
    int32_t v[2] = {};
    bool bien = lector.Lee(nombre);
    if (bien && lector.Lee(linea) && LeeEnteros(linea.c_str(), v, 2) == 2) SetPosicionCursor(v[0], v[1]);
    if (bien && lector.Lee(linea) && LeeEnteros(linea.c_str(), v, 1) == 1) frames = v[0] < 0 ? 0 : v[0];
    bool conTraza = false;
    if (bien && lector.Lee(linea) && LeeEnteros(linea.c_str(), v, 1) == 1) conTraza = v[0] != 0;
    // Header lines the state file lacks keep the application's own settings, never a zero display
    // size, as a playback's do.
    cabecera = CabeceraGrabacion{};
    if (g_ServiciosEntrada != nullptr) g_ServiciosEntrada->GetOpcionesPantalla(cabecera.pantalla);
    cabecera.Lee(lector);
    g_SistemaFicheros->CierraFichero(entrada);

    std::string rutaGrabacion;
    if (!bien || !RutaEnSalida(NombreDesnudo(nombre.c_str()).c_str(), rutaGrabacion)) return 1;
    cabecera.Aplica();
    copiaCabecera = cabecera;
    nombreFichero = RutaCompleta(rutaGrabacion);
    if (!CopiaFichero(RutaCompleta(rutaCopia).c_str(), nombreFichero.c_str(), false)) return 1;
    fichero = g_SistemaFicheros->AbreDirecto(nombreFichero.c_str(), MODO_ANADIR);
    if (fichero == nullptr) return 1;
    traza = conTraza;
    if (traza) {
        CopiaFichero(RutaCompleta(TRAZA_GUARDADA).c_str(), RutaCompleta(TRAZA).c_str(), false);
        AbreTraza(MODO_ANADIR);
    }
    abierto = true;
    return 0;
}
