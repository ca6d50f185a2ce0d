#include "Main/Input/ReproductorInput.h"

#include "base/CompararTextos.h"

#include <cstdio>
#include <cstring>

#include "Main/Arranque/PeticionesBucle.h"
#include "Main/Input/DispositivoInputConsola.h"
#include "Main/Input/GestorRatonServicios.h"
#include "Main/Input/Puntero.h"
#include "data/GestorFicherosDatos.h"
#include "data/SistemaFicheros.h"

ReproductorInput* g_ReproductorInput = nullptr;
SuperposicionRolling* g_SuperposicionRolling = nullptr;

namespace {

RetencionReproduccion s_retencion = nullptr;

bool Codigo(const std::string& linea, const char* codigo) { return linea.compare(0, 4, codigo) == 0; }

// The numbers after a line's four-letter code.
int32_t Numeros(const std::string& linea, int32_t* valores, int32_t maximo)
{
    return linea.size() > 4 ? LeeEnteros(linea.c_str() + 4, valores, maximo) : 0;
}

// The first word after the code (a picture or sound name) and where the rest starts.
std::string Palabra(const std::string& linea, size_t& resto)
{
    size_t inicio = 4;
    while (inicio < linea.size() && linea[inicio] == ' ') ++inicio;
    size_t fin = inicio;
    while (fin < linea.size() && linea[fin] != ' ') ++fin;
    resto = fin;
    return linea.substr(inicio, fin - inicio);
}

int32_t TipoEntrada(const char* tipo)
{
    if (IgualesSinMayusculas(tipo, "BITMAP")) return EntradaRollingTemporizada::BITMAP;
    if (IgualesSinMayusculas(tipo, "WAVE")) return EntradaRollingTemporizada::WAVE;
    if (IgualesSinMayusculas(tipo, "ACT_TECLAS")) return EntradaRollingTemporizada::ACT_TECLAS;
    if (IgualesSinMayusculas(tipo, "DEACT_TECLAS")) return EntradaRollingTemporizada::DEACT_TECLAS;
    return EntradaRollingTemporizada::NINGUNO;
}

}  // namespace

void PonRetencionReproduccion(RetencionReproduccion retencion) { s_retencion = retencion; }

// ---------------------------------------------------------------------------------------------
// The rolling list
// ---------------------------------------------------------------------------------------------

// NAME.ROL has its list in NAME.CSA of the output folder (by the bare name, whatever folder the
// recording was named in). Reading stops after the first entry that lacks its tick or its type;
// that entry keeps what it has.
std::vector<EntradaRollingTemporizada> ReproductorInput::LeeLista(const char* fichero)
{
    std::vector<EntradaRollingTemporizada> entradas;
    std::string nombre = NombreDesnudo(fichero);
    if (nombre.size() >= 4 && IgualesSinMayusculas(nombre.c_str() + nombre.size() - 4, ".ROL"))
        nombre.replace(nombre.size() - 4, 4, ".CSA");
    std::string ruta;
    if (g_GestorFicherosDatos == nullptr || !RutaEnSalida(nombre.c_str(), ruta)) return entradas;
    FicheroDatos* datos = g_GestorFicherosDatos->Carga(ruta.c_str(), nullptr);
    if (datos == nullptr) return entradas;
    if (const NodoDatos* raiz = datos->GetRaiz()) {
        for (int32_t i = 0; i < raiz->GetNumHijos(); ++i) {
            const NodoDatos* hijo = raiz->GetHijoIndice(i);
            if (hijo == nullptr) continue;
            EntradaRollingTemporizada e;
            int32_t sinVuelta = 0, sinTipo = 0;
            e.vuelta = static_cast<uint32_t>(hijo->GetEntero("VUELTAPROG", &sinVuelta, 0));
            char texto[256] = {};
            hijo->GetCadenaFlag("TIPO", texto, sizeof texto, &sinTipo, "");
            e.tipo = TipoEntrada(texto);
            hijo->GetCadena("NOMBRE", texto, sizeof texto, "");
            e.nombre = texto;
            e.x = hijo->GetInt("X", 0);
            e.y = hijo->GetInt("Y", 0);
            e.frames = hijo->GetInt("TIEMPO", 0);
            entradas.push_back(std::move(e));
            if (sinVuelta != 0 || sinTipo != 0) break;
        }
    }
    g_GestorFicherosDatos->LiberaFichero(datos);
    return entradas;
}

// One entry a step, only while a mission runs and once its tick has come.
void ReproductorInput::AplicaLista()
{
    uint32_t vuelta = 0;
    if (siguienteEntrada >= lista.size() || g_ServiciosEntrada == nullptr ||
        !g_ServiciosEntrada->GetVueltaMision(vuelta))
        return;
    const EntradaRollingTemporizada& e = lista[siguienteEntrada];
    if (e.vuelta > vuelta) return;
    ++siguienteEntrada;
    switch (e.tipo) {
    case EntradaRollingTemporizada::BITMAP: MuestraImagen(e.nombre, e.x, e.y, e.frames); break;
    case EntradaRollingTemporizada::WAVE: g_ServiciosEntrada->ReproduceSonido(e.nombre.c_str()); break;
    case EntradaRollingTemporizada::ACT_TECLAS: mostrarTeclas = true; break;
    case EntradaRollingTemporizada::DEACT_TECLAS: mostrarTeclas = false; break;
    default: break;
    }
}

void ReproductorInput::MuestraImagen(const std::string& nombre, int32_t x, int32_t y, int32_t cuenta)
{
    superposicion.visible = true;
    superposicion.imagen = nombre;
    superposicion.x = x;
    superposicion.y = y;
    superposicion.frames = cuenta;
}

// ---------------------------------------------------------------------------------------------
// Start and stop
// ---------------------------------------------------------------------------------------------

void ReproductorInput::Reinicia()
{
    mostrarTeclas = true;
    terminado = true;
    frames = ultimaMarca = framesDesdeFin = espera = cuentaDobleClic = 0;
    valorTexto = 11;
    texto.clear();
    bitsTeclas = bitsBotones = 0;
    superposicion = Superposicion{};
    lista.clear();
    siguienteEntrada = 0;
}

// The first body line is looked at, not consumed: its key bits hold from the first played frame,
// and it is still played in its own frame.
void ReproductorInput::TomaBitsPrimeraLinea()
{
    std::string linea;
    if (!lector.Lee(linea)) return;
    int32_t v[2] = {};
    if (Codigo(linea, "WAIT") && Numeros(linea, v, 2) == 2)
        bitsTeclas |= static_cast<uint32_t>(v[1]);
    else if (Codigo(linea, "STKB") && Numeros(linea, v, 1) == 1)
        bitsTeclas |= static_cast<uint32_t>(v[0]);
    lector.Devuelve(linea);
}

int32_t ReproductorInput::Inicia(const char* nombre, const char* capturas, bool conTraza, bool lecturaDirecta)
{
    if (anidada != nullptr) return anidada->Inicia(nombre, capturas, conTraza, lecturaDirecta);
    return IniciaPropia(nombre, capturas, conTraza, lecturaDirecta);
}

int32_t ReproductorInput::IniciaPropia(const char* nombre, const char* capturas, bool conTraza, bool lecturaDirecta)
{
    DetienePropia();
    Reinicia();
    traza = conTraza;
    if (g_SistemaFicheros != nullptr && nombre != nullptr) {
        std::string ruta;
        if (lecturaDirecta)
            fichero = g_SistemaFicheros->AbreDirecto(nombre, MODO_LECTURA);
        else if (RutaEnSalida(nombre, ruta))
            fichero = g_SistemaFicheros->Abre(ruta.c_str(), MODO_LECTURA);
    }
    lista = LeeLista(nombre);
    if (fichero == nullptr) {
        DetienePropia();
        return 1;
    }
    terminado = false;
    if (g_ServiciosEntrada != nullptr) g_ServiciosEntrada->GetOpcionesPantalla(ajustesGuardados.pantalla);
    lector.SetFichero(fichero);
    // Lines the header lacks keep the application's own settings, never a zero display size.
    cabecera = CabeceraGrabacion{};
    cabecera.pantalla = ajustesGuardados.pantalla;
    cabecera.Lee(lector);
    carpetaCapturas = capturas != nullptr ? capturas : "";
    TomaBitsPrimeraLinea();
    cabecera.Aplica();
    if (traza && g_SistemaFicheros != nullptr) ficheroTraza = g_SistemaFicheros->Abre(TRAZA, MODO_ESCRITURA);
    if (g_SuperposicionRolling != nullptr) {
        bibliotecaCargada = g_SuperposicionRolling->Carga(BIBLIOTECA);
        if (!bibliotecaCargada) {
            DetienePropia();
            return 1;
        }
    }
    abierto = true;
    return 0;
}

void ReproductorInput::Detiene()
{
    anidada.reset();
    DetienePropia();
}

void ReproductorInput::DetienePropia()
{
    if (fichero != nullptr) {
        CierraFlujo(fichero);
        lector.SetFichero(nullptr);
        if (g_ServiciosEntrada != nullptr) g_ServiciosEntrada->SetOpcionesPantalla(ajustesGuardados.pantalla);
    }
    CierraFlujo(ficheroTraza);
    carpetaCapturas.clear();
    if (bibliotecaCargada && g_SuperposicionRolling != nullptr) g_SuperposicionRolling->Libera();
    bibliotecaCargada = false;
    superposicion = Superposicion{};
    lista.clear();
    siguienteEntrada = 0;
    abierto = false;
}

int32_t ReproductorInput::IniciaAnidada(const char* nombre, const char* capturas, bool conTraza, bool lecturaDirecta)
{
    if (anidada != nullptr) return Inicia(nombre, capturas, conTraza, lecturaDirecta);
    auto nueva = std::make_unique<ReproductorInput>();
    if (nueva->Inicia(nombre, capturas, conTraza, lecturaDirecta) == 1) return 1;
    anidada = std::move(nueva);
    return 0;
}

void ReproductorInput::TerminaAnidada()
{
    if (anidada == nullptr) return;
    anidada.reset();
    if (bibliotecaCargada && g_SuperposicionRolling != nullptr)
        bibliotecaCargada = g_SuperposicionRolling->Carga(BIBLIOTECA);
}

void ReproductorInput::Finaliza()
{
    if (anidada != nullptr) {
        anidada->Finaliza();
        return;
    }
    terminado = true;
    mostrarTeclas = false;
}

// ---------------------------------------------------------------------------------------------
// The frame
// ---------------------------------------------------------------------------------------------

void ReproductorInput::Actualiza()
{
    if (anidada != nullptr) {
        anidada->Actualiza();
        return;
    }
    if (cuentaDobleClic > 0) --cuentaDobleClic;
    ++frames;
    if (traza && !terminado) {
        char separador[64];
        std::snprintf(separador, sizeof separador, "------------------------ %ld\r\n", static_cast<long>(frames));
        EscribeTraza(separador);
    }
    if (terminado) {
        ++framesDesdeFin;
        return;
    }
    if (s_retencion != nullptr && s_retencion()) return;
    for (;;) {
        AplicaLista();
        if (espera > 0) {
            --espera;
            return;
        }
        std::string linea;
        if (!lector.Lee(linea)) {
            terminado = true;
            mostrarTeclas = false;
            return;
        }
        if (!ProcesaLinea(linea)) return;
    }
}

bool ReproductorInput::ProcesaLinea(const std::string& linea)
{
    ServiciosEntrada* app = g_ServiciosEntrada;
    int32_t v[4] = {};
    if (Codigo(linea, "WAIT")) {
        const int32_t n = Numeros(linea, v, 2);
        if (n >= 2) bitsTeclas = static_cast<uint32_t>(v[1]);
        espera = n >= 1 && v[0] > 1 ? v[0] - 1 : 0;
        return false;
    }
    if (Codigo(linea, "STKB")) {
        if (Numeros(linea, v, 1) == 1) bitsTeclas = static_cast<uint32_t>(v[0]);
        return false;
    }
    if (Codigo(linea, "SMOB")) {
        if (Numeros(linea, v, 1) == 1) bitsBotones = static_cast<uint32_t>(v[0]);
        return true;
    }
    if (Codigo(linea, "####")) {
        if (Numeros(linea, v, 1) == 1) ultimaMarca = v[0];
        return true;
    }
    if (Codigo(linea, "MAUS")) return true;
    if (Codigo(linea, "PADS")) {
        if (Numeros(linea, v, 3) == 3) ReproducePad(static_cast<uint32_t>(v[0]), v[1], v[2]);
        return true;
    }
    if (Codigo(linea, "GEMO")) {
        if (Numeros(linea, v, 3) == 3 && g_Puntero != nullptr) g_Puntero->SetDesplazamiento(v[0], v[1], v[2]);
        return true;
    }
    if (Codigo(linea, "CHAN")) {
        if (app != nullptr) app->PierdeCaptura();
        return true;
    }
    if (Codigo(linea, "MOUT")) {
        if (app != nullptr) app->SaleRaton();
        return true;
    }
    if (Codigo(linea, "GRAF")) {
        size_t resto = 0;
        const std::string nombre = Palabra(linea, resto);
        const int32_t n = LeeEnteros(linea.c_str() + resto, v, 3);
        MuestraImagen(nombre, n > 0 ? v[0] : 0, n > 1 ? v[1] : 0, n > 2 ? v[2] : 0);
        return true;
    }
    if (Codigo(linea, "WAVS")) {
        size_t resto = 0;
        const std::string nombre = Palabra(linea, resto);
        if (app != nullptr && !nombre.empty()) app->ReproduceSonido(nombre.c_str());
        return true;
    }
    if (Codigo(linea, "****")) {
        texto = linea.size() > 4 ? linea.substr(4) : std::string();
        valorTexto = 0;
        return true;
    }
    if (const int32_t tipo = TipoEventoDeCodigo(linea.c_str()); tipo != 0) {
        // Wheel lines carry their amount as a fourth number; older ones without it roll nowhere.
        const int32_t n = Numeros(linea, v, 4);
        if (n < 3) return true;
        EventoInput evento;
        evento.tipo = tipo;
        evento.param1 = v[0];
        evento.param2 = v[1];
        evento.modificadores = v[2];
        evento.param3 = tipo == EVT_RUEDA && n == 4 ? v[3] : 0;
        if (tipo == EVT_IZQUIERDO_DOBLE) cuentaDobleClic = CUENTA_DOBLE_CLIC;
        if (tipo == EVT_TECLA_PULSADA && v[0] == 27) mostrarTeclas = false;
        if (app != nullptr) {
            app->ProcesaEvento(evento);
            if ((tipo & EVT_GRUPO_RATON) != 0) app->MueveCursor(v[0], v[1]);
        }
        return true;
    }
    return false;
}

// The recorded pad becomes the console device's, and each key that changed reaches the application
// as the device would have reported it, in key order. Without a console device the line is read
// and dropped.
void ReproductorInput::ReproducePad(uint32_t bits, int32_t x, int32_t y)
{
    auto* consola = dynamic_cast<DispositivoInputConsola*>(g_DispositivoInput);
    if (consola == nullptr) return;
    uint32_t pulsadas = 0, soltadas = 0;
    consola->Reproduce(DispositivoInputConsola::EstadoDeBits(bits, x, y), pulsadas, soltadas);
    ServiciosEntrada* app = g_ServiciosEntrada;
    for (int32_t tecla = 0; tecla < EstadoJoystick::NUM_TECLAS && app != nullptr; ++tecla) {
        if (((pulsadas | soltadas) >> tecla & 1u) == 0) continue;
        EventoInput evento;
        evento.tipo = (pulsadas >> tecla & 1u) != 0 ? EVT_DISPOSITIVO_PULSADA : EVT_DISPOSITIVO_SOLTADA;
        evento.param1 = tecla;
        app->ProcesaEvento(evento);
    }
}

// A picture of TIEMPO n stays n drawn frames, at least one.
void ReproductorInput::Pinta(GELienzo& lienzo)
{
    if (anidada != nullptr) {
        anidada->Pinta(lienzo);
        return;
    }
    SuperposicionRolling* capa = g_SuperposicionRolling;
    if (superposicion.visible && !superposicion.imagen.empty()) {
        if (capa != nullptr && bibliotecaCargada)
            capa->PintaImagen(lienzo, superposicion.imagen.c_str(), superposicion.x, superposicion.y);
        if (superposicion.frames <= 1) superposicion.visible = false;
        --superposicion.frames;
    }
    if (capa != nullptr && g_ServiciosEntrada != nullptr && g_ServiciosEntrada->IsInfoVueltaEnRolling()) {
        char linea[48];
        std::snprintf(linea, sizeof linea, "VueltaRolling: %d", frames);
        capa->PintaTexto(lienzo, 0, 0, linea);
    }
}

void ReproductorInput::Captura(bool activa)
{
    if (anidada != nullptr) {
        anidada->Captura(activa);
        return;
    }
    if (activa && !carpetaCapturas.empty())
        ActivaGrabacionFotogramas(true, carpetaCapturas.c_str());
    else
        ActivaGrabacionFotogramas(false, "");
}

void ReproductorInput::EscribeTraza(const char* linea)
{
    if (anidada != nullptr) {
        anidada->EscribeTraza(linea);
        return;
    }
    if (!traza || terminado || ficheroTraza == nullptr || linea == nullptr) return;
    ficheroTraza->Escribe(linea, static_cast<int32_t>(std::strlen(linea)));
}
