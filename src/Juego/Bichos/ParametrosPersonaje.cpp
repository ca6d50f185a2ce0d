#include "Juego/Bichos/ParametrosPersonaje.h"

#include "Juego/Comun/GrabaCargaReferencias.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"

namespace {

// The action codes that have a bit of the 64-bit action set, and their bit numbers.
struct CodigoBit {
    int32_t codigo;
    int32_t bit;
};
constexpr CodigoBit FLAGS_ACCION[] = {
    {2, 7},   {3, 7},    {50, 1},   {49, 2},  {9, 4},   {12, 9},  {27, 11},  {42, 19},  {43, 20}, {44, 21},
    {45, 22}, {38, 23},  {108, 61}, {46, 24}, {47, 25}, {39, 26}, {51, 28},  {52, 29},  {53, 30}, {60, 33},
    {70, 34}, {110, 35}, {73, 38},  {82, 43}, {84, 44}, {85, 45}, {107, 60}, {114, 62},
};

// The capability words in word order.
constexpr uint32_t ParametrosPersonaje::*PALABRAS[NUM_PALABRAS_CAPACIDAD] = {
    &ParametrosPersonaje::accionesPosibles1, &ParametrosPersonaje::accionesPosibles2,
    &ParametrosPersonaje::accionesPosibles3, &ParametrosPersonaje::mascaraCoger,
    &ParametrosPersonaje::accionesPosibles4, &ParametrosPersonaje::capacidades5,
    &ParametrosPersonaje::capacidades6,      &ParametrosPersonaje::capacidades7,
    &ParametrosPersonaje::capacidades8,      &ParametrosPersonaje::banderasEstado,
    &ParametrosPersonaje::salidasVentana,    &ParametrosPersonaje::accionesPosibles5,
};

// A saved bicho reference takes at least its name's 4-byte length and the terminator.
constexpr uint64_t TAM_REFERENCIA_BICHO = 5;

}  // namespace

void ParametrosPersonaje::Inicializa()
{
    bichoAccion = ventanaAsomado = ventanaMira = ventanaApuntada = objetivoVentana = nullptr;
    cableOPoste = nullptr;
    tramoPared = nullptr;
    escondite = cuerpoLlevado = amo = bichoPegado = cautivo = enemigoDistraido = nullptr;
    posEnemigoDistraido = PosMundo{};
    conocidos.Vacia();
    fachada = -1;
    for (uint32_t ParametrosPersonaje::*palabra : PALABRAS) this->*palabra = 0;
    banderasEstado3 = 0;
    banderasModo = PP_BANDERAS_MODO_INICIAL;
    habilidadesVentana = habilidadesPaso = mascaraInterruptores = 0;
    modoMovimiento = PP_MODO_MOVIMIENTO_INICIAL;
    cuenta = PP_CUENTA_INICIAL;
    valorReal = -1.0f;
    resultado = resultado2 = estadoSalud = 0;
    porcentajeAire = porcentajeAgarre = porcentajeFrio = 0.0f;
    tipoArma = 0;
    municionPistola = municionFusil = municionRifleCorto = municionMetralleta = municionArpon = municionBazooka = 0;
    numCuchillos = numBotellas = numBotellasNarcotizadas = dosisJeringuilla = numAmpollas = dosisNarcotico = 0;
    numBombasTiempo = numBombasRemotas = numBombasColocadas = numMinas = numMinasContraCarro = 0;
    bombasColocadas = numCigarros = 0;
    numGranadas = numBombasGas = numBombasHumo = numMolotovs = 0;
    puntoTrampaCable = Vector3D{};
    tipoTraje = rangoTraje = modoEscala = estadoCuracion = escalandoMuro = combustibleSoplete = 0;
    lanzallamasDisparando = 0;
}

bool ParametrosPersonaje::GetFlagAccion(int32_t codigo, bool& valor) const
{
    const uint64_t conjunto =
        static_cast<uint64_t>(accionesPosibles1) | (static_cast<uint64_t>(accionesPosibles2) << 32);
    for (const CodigoBit& par : FLAGS_ACCION) {
        if (par.codigo != codigo) continue;
        valor = ((conjunto >> par.bit) & 1u) != 0;
        return true;
    }
    return false;
}

uint32_t* ParametrosPersonaje::GetPalabraCapacidad(int32_t palabra)
{
    if (palabra < 0 || palabra >= NUM_PALABRAS_CAPACIDAD) return nullptr;
    return &(this->*PALABRAS[palabra]);
}

const uint32_t* ParametrosPersonaje::GetPalabraCapacidad(int32_t palabra) const
{
    if (palabra < 0 || palabra >= NUM_PALABRAS_CAPACIDAD) return nullptr;
    return &(this->*PALABRAS[palabra]);
}

bool ParametrosPersonaje::IsCapacidad(int32_t capacidad) const
{
    const uint32_t* palabra = capacidad >= 0 ? GetPalabraCapacidad(capacidad / 32) : nullptr;
    return palabra != nullptr && ((*palabra >> (capacidad % 32)) & 1u) != 0;
}

bool ParametrosPersonaje::PonCapacidad(int32_t capacidad)
{
    uint32_t* palabra = capacidad >= 0 ? GetPalabraCapacidad(capacidad / 32) : nullptr;
    if (palabra == nullptr) return false;
    *palabra |= 1u << (capacidad % 32);
    return true;
}

int32_t ParametrosPersonaje::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) Inicializa();
    Bicho** referencias[] = {&bichoAccion,     &ventanaAsomado, &ventanaMira,     &ventanaApuntada,
                             &objetivoVentana, &escondite,      &cuerpoLlevado,   &amo,
                             &bichoPegado,     &cautivo,        &enemigoDistraido};
    uint32_t* palabras[] = {&banderasEstado3, &banderasModo, &habilidadesVentana, &habilidadesPaso,
                            &mascaraInterruptores};
    int32_t* valores[] = {&fachada,
                          &modoMovimiento,
                          &cuenta,
                          &resultado,
                          &resultado2,
                          &estadoSalud,
                          &tipoArma,
                          &municionPistola,
                          &municionFusil,
                          &municionRifleCorto,
                          &municionMetralleta,
                          &municionArpon,
                          &municionBazooka,
                          &numCuchillos,
                          &numBotellas,
                          &numBotellasNarcotizadas,
                          &dosisJeringuilla,
                          &numAmpollas,
                          &dosisNarcotico,
                          &numBombasTiempo,
                          &numBombasRemotas,
                          &numBombasColocadas,
                          &numMinas,
                          &numMinasContraCarro,
                          &bombasColocadas,
                          &numCigarros,
                          &numGranadas,
                          &numBombasGas,
                          &numBombasHumo,
                          &numMolotovs,
                          &tipoTraje,
                          &rangoTraje,
                          &modoEscala,
                          &estadoCuracion,
                          &escalandoMuro,
                          &combustibleSoplete};
    float* reales[] = {&valorReal, &porcentajeAire, &porcentajeAgarre, &porcentajeFrio};

    bool fallo = false;
    for (Bicho** r : referencias) fallo = fallo || GrabaCargaBicho(direccion, r, flujo) != 0;
    fallo = fallo || GrabaCargaPunteroCable(direccion, &cableOPoste, flujo) != 0;
    fallo = fallo || GrabaCargaTramo(direccion, &tramoPared, flujo) != 0;
    for (uint32_t ParametrosPersonaje::*palabra : PALABRAS)
        fallo = fallo || GrabaCargaValor(direccion, &(this->*palabra), flujo) != 0;
    for (uint32_t* p : palabras) fallo = fallo || GrabaCargaValor(direccion, p, flujo) != 0;
    for (int32_t* v : valores) fallo = fallo || GrabaCargaValor(direccion, v, flujo) != 0;
    for (float* v : reales) fallo = fallo || GrabaCargaValor(direccion, v, flujo) != 0;
    fallo = fallo || GrabaCargaValor(direccion, &lanzallamasDisparando, flujo) != 0;
    fallo = fallo || GrabaCargaVector(direccion, &puntoTrampaCable, flujo) != 0;
    if (!fallo) {
        Vector3D pos{posEnemigoDistraido.x, posEnemigoDistraido.y, posEnemigoDistraido.z};
        fallo = GrabaCargaPosMundo(direccion, &pos, &posEnemigoDistraido.poligono, flujo) != 0;
        posEnemigoDistraido.x = pos.x;
        posEnemigoDistraido.y = pos.y;
        posEnemigoDistraido.z = pos.z;
    }

    // The known bichos: a count, then each by name. A count the bytes left cannot hold fails
    // before anything is read.
    int32_t numero = conocidos.GetCuenta();
    fallo = fallo || GrabaCargaValor(direccion, &numero, flujo) != 0;
    if (!fallo && !direccion &&
        (numero < 0 || static_cast<uint64_t>(numero) > flujo->GetRestantes() / TAM_REFERENCIA_BICHO))
        fallo = true;
    if (!fallo && direccion) {
        for (NodoAnillo* nodo = conocidos.GetPrimero(); nodo != conocidos.GetCabeza() && !fallo;
             nodo = nodo->siguiente) {
            Bicho* b = CLista<Bicho*>::Valor(nodo);
            fallo = GrabaCargaBicho(direccion, &b, flujo) != 0;
        }
    } else if (!fallo) {
        for (int32_t i = 0; i < numero && !fallo; ++i) {
            Bicho* b = nullptr;
            fallo = GrabaCargaBicho(direccion, &b, flujo) != 0 || (b != nullptr && !conocidos.Anade(b));
        }
    }
    if (fallo && !direccion) Inicializa();
    return fallo ? 1 : 0;
}
